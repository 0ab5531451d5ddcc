/*
 * Drives the costume screen by taps and holds what it shows against the player's record. Each test
 * starts on that screen, with one costume owned but not worn. worn() ties the two sides together:
 * it collects the parts hung on the figure, expects them to match the record's equip flags and
 * returns the recorded ids for the test to compare. Faults are set on the server before the tap
 * whose request is to meet them.
 */
#include "core/data/user_data.h"
#include "support/steps.h"

namespace game {
namespace {

using testing::ElementsAre;

// The crown and the ears displace each other, while the scarf stays on beside either; the expected
// lists rest on this.
constexpr int kCrown = 100711, kEars = 100712, kScarf = 100741;
// Tiles are addressed by position, so these names fit the unfiltered list only: a tab changes what
// lies at each index.
constexpr auto kCrownTile = "Costumes/0", kEarsTile = "Costumes/1", kGlassesTile = "Costumes/2";
constexpr auto kPutOn = "/user/userequipcostume", kTakeOff = "/user/userunequipcostume";

class Costumes : public Journey {
 protected:
  /// The first character wears the crown and the scarf, and owns the ears.
  void SetUp() override {
    player.enterLobby([](server::Player& account) {
      account.user.level = 5;
      // Number held, then whether it is worn: the ears' 2 is the value the popup shows.
      account.costumes = {{kCrown, {1, true}}, {kEars, {2, false}}, {kScarf, {1, true}}};
    });
    go(player, "CostumeButton", "CostumeCanvas");
  }

  void turn(const char* arrow, int times = 1) {
    while (times-- > 0) player.tap(fmt::format("CostumeCanvas/{}", arrow)).wait(0.2f);
  }

  /// The costumes on the first character's figure, which must be those of the record.
  std::vector<int> worn() {
    std::vector<int> parts, recorded;
    for (const Ref<Object>& part : findObject("Carousel")->child("0/Costume")->children()) {
      // A part is named by its costume's id plus 10,000,000, so the crown hangs as 10100711; stoi
      // throws on a name that does not begin with a number.
      parts.push_back(std::stoi(part->name) - 10'000'000);
    }
    const UserData_Costume& record = player.record().List_UserData_Costume[0];
    for (std::size_t i = 0; i < record.idx.size(); ++i) {
      // idx and slotEquip run in parallel, one entry per costume.
      if (record.slotEquip[i]) recorded.push_back(record.idx[i]);
    }
    // The order on the figure is left open, but the returned list keeps the record's, so callers
    // can compare with ElementsAre.
    EXPECT_THAT(parts, testing::UnorderedElementsAreArray(recorded));
    return recorded;
  }
};

TEST_F(Costumes, AChangeShowsOnTheFigureAndOutlastsTheLogin) {
  player.snapshot("costumes");
  EXPECT_TRUE(player.reads("お着がえ？"));
  player.tap(kEarsTile).wait(0.3f).snapshot("costume-popup");
  EXPECT_EQ(player.text("Held/Value"), "2");
  player.tapText("着せる");
  player.settle().snapshot("costume-put-on");
  EXPECT_THAT(worn(), ElementsAre(kEars, kScarf));
  EXPECT_EQ(player.find("CostumeCanvas/Bubbles")->childCount(), 1);
  EXPECT_FALSE(player.reads("お着がえ？"));

  player.tap("Costumes/4").tapText("はずす");
  player.settle();
  player.tap("BackButton").waitForGone("CostumeCanvas");
  player.settle();
  EXPECT_THAT(worn(), ElementsAre(kEars));
  player.launch("0_Scene_DataLoad").frames(2);
  player.logIn();
  EXPECT_THAT(worn(), ElementsAre(kEars));
}

TEST_F(Costumes, ARefusedChangeIsUndone) {
  // Four rounds; each must end undone, or the next would start from the wrong costumes. Wear
  // serves for putting on and for taking off.
  for (const auto& [tile, path] : {std::pair{kEarsTile, kPutOn}, std::pair{kCrownTile, kTakeOff}}) {
    for (const Fault& fault : {Fault::refusal(), Fault::onlyResult(100)}) {
      server.fail(path, fault);
      player.tap(tile).tap("Wear").tap("AlertOk");
      EXPECT_THAT(worn(), ElementsAre(kCrown, kScarf)) << path;
    }
  }
}

TEST_F(Costumes, ASlowReplyDoesNotConfuseTheNextCostume) {
  server.fail(kPutOn, Fault::hold());
  // Waiting for the held request makes sure that the checks below fall between the request and its
  // reply.
  player.tap(kEarsTile).tap("Wear").waitUntil([&] { return server.heldCount() == 1; });
  // The figure changes before the server has answered.
  EXPECT_THAT(worn(), ElementsAre(kEars, kScarf));
  EXPECT_FALSE(player.tap(kCrownTile).wait(0.3f).canTap("Wear"));
  server.release();
  player.tapText("着せる");
  player.settle();
  EXPECT_THAT(worn(), ElementsAre(kCrown, kScarf));
}

TEST_F(Costumes, OneThatIsNotOwnedCanOnlyBeLookedAt) {
  EXPECT_FALSE(player.shows("Costumes/1/Cover"));
  EXPECT_TRUE(player.shows("Costumes/2/Cover"));
  EXPECT_FALSE(player.tap(kGlassesTile).wait(0.3f).snapshot("costume-not-owned").shows("Wear"));
  player.tap("Popup_Costume_PreFab/Close").tap(kGlassesTile);
  EXPECT_TRUE(player.tap("Popup_Costume_PreFab/Dimmer").canTap(kCrownTile));
}

TEST_F(Costumes, TabsFilterAndTheArrowsBringTheNextCharacter) {
  for (int kind = 1; kind <= 7; ++kind) {
    player.tap(fmt::format("Tab{}", kind));
    // The picture is the costume's id plus 20,000,000, with the tab as the tens digit: tab 4 leads
    // with 20100741, the scarf.
    EXPECT_EQ(player.picture("Costumes/0/Picture"), fmt::format("201007{}1", kind));
  }
  EXPECT_TRUE(player.tap("Tab0").shows("Costumes/7"));
  player.tap("Tab4");
  EXPECT_EQ(player.picture("Tab4"), "btn_cloth1_open");
  EXPECT_FALSE(player.shows("Costumes/1"));

  turn("Next", 3);
  // Turning to another character also drops the filter.
  EXPECT_EQ(player.picture("Tab0"), "btn_all_open");
  EXPECT_EQ(player.picture("Costumes/7/Picture"), "20100971");
  EXPECT_FALSE(player.shows("Locked"));
  turn("Next");
  EXPECT_TRUE(player.snapshot("costume-nearly-open").shows("Locked"));
  EXPECT_FALSE(player.shows("FarOff"));
  EXPECT_TRUE(player.reads("カエデ"));
  turn("Next");
  EXPECT_TRUE(player.snapshot("costume-locked").shows("FarOff"));
  turn("Previous", 6);
  // Five steps forward and six back end one before the first character, so the carousel has to
  // wrap round.
  EXPECT_EQ(player.record().Get_Current_Char(), 9);
}

TEST_F(Costumes, ThePanelSlidesAwayAndBackWithTheBackButton) {
  const Ref<Object> panel = player.find("Wardrobe");
  player.tap("HidePanel").wait(0.45f).tap("ShowPanel").wait(2);  // Too early: the slide runs on.
  EXPECT_EQ(panel->position.y, -480);
  EXPECT_FALSE(player.snapshot("costume-panel-away").shows("BackButton"));

  player.tap("ShowPanel").wait(0.55f).tap("HidePanel").wait(1);  // Likewise.
  EXPECT_EQ(panel->position.y, 0);
  EXPECT_TRUE(player.canTap("BackButton"));
}

}  // namespace
}  // namespace game
