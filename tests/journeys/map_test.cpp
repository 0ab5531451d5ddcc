/*
 * Walks the area map and the pages that open from it: the battle page, the purchase of an area,
 * the skip of a cleared level, and the office next door. A test prepares the server's account
 * before login, opens the map and taps through it, then checks the page against the player's
 * record and the server. Some tests change the record directly to reach limits or rare states; the
 * page takes such a change in at the next tap that redraws it.
 */
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "platform/settings.h"
#include "support/steps.h"

namespace game {
namespace {

constexpr const char* kSkipPath = "/user_map_skip_play";

class Map : public Journey {
 protected:
  // The edit runs on the server's account as the player enters the lobby, so the first data the
  // client loads already holds it.
  void openMap(const test::TestServer::Edit& prepare = {}) {
    go(player.enterLobby(prepare), "MissionButton", "Area1");
  }
  /// Has finished area 1, and has three skip tickets.
  static void veteran(server::Player& account) {
    account.clearedLevels = {1, 2, 3};
    // Tests count on from this number: three skipped tries bring it to 6.
    account.areaClears[1] = 3;
    account.skipTickets = 3;
  }
  // Compares with thresholds rather than one exact shade. The path must name an object that
  // carries a Text.
  bool isRed(std::string_view path) {
    const Color color = player.find(path)->get<Text>()->color;
    return color.r > 0.9f && color.g < 0.5f;
  }
};

TEST_F(Map, ShowsProgressOnTwoPages) {
  openMap(veteran);
  player.snapshot("map-day");
  EXPECT_FALSE(player.shows("Area1/Lock"));
  EXPECT_TRUE(player.shows("Area2/Lock"));
  // One mark on the whole first page, and it belongs to area 2, the next to be bought.
  EXPECT_EQ(player.findAll("Page1/New").size(), 1u);
  EXPECT_TRUE(player.shows("Area2/New"));

  player.tap("NextPage").waitFor("Area9").snapshot("map-night");
  EXPECT_FALSE(player.shows("NextPage"));
  player.tap("PreviousPage").waitFor("Area1");

  // Area 9 is on the second page. Once it is open, coming back from the office has to land on that
  // page without a tap on NextPage.
  server.editPlayer([](server::Player& account) { account.openAreas.insert(9); });
  go(player, "OfficeTab", "Office");
  go(player, "BattleTab", "Area9");
  player.tap("BackButton").waitForGone("MissonCanvas").waitFor("MissionButton");
}

TEST_F(Map, EveryAreaHasItsPicturesAndItsTextsFit) {
  openMap();
  PopupManager& hub = player.the<PopupManager>();
  for (const auto& area : player.record().tB_MAPC.TB_MAP) {
    const std::string button = fmt::format("Area{}", area.stage);
    // Pages are turned forwards only, so the table must list the first page's areas before those
    // of the second.
    if (!player.shows(button)) player.tap("NextPage");
    EXPECT_EQ(player.tap(button).expectTextsFit().text("Popup_L/Title"), uiText(area.name_area));
    player.tap("ClosePage");
    // A three-digit count gives the text check a wide number to fit.
    player.record().setBattleClearCount(area.stage, 999);
    // Called directly because a tap on a locked area would open its purchase page instead.
    hub.Func_BattlePopup(area.stage);
    // The remainder picks a slot from char1 up to kSlotCount, so the areas take turns with the
    // teammates. The loop below then steps through the levels until Harder disappears.
    player.tap(fmt::format("char{}", area.stage % kSlotCount + 1));
    while (player.expectTextsFit().shows("Harder")) player.tap("Harder");
    player.tap("ClosePage");
  }
}

TEST_F(Map, TheHeadLibrarianTalksUnlessSheHasNoLineForTheHour) {
  openMap();
  go(player, "OfficeTab", "Office/Dialog/0");
  player.snapshot("office").tap("Librarian");
  // A tap replaces the line that is showing; a second child would mean that they pile up.
  EXPECT_EQ(player.find("Office/Dialog")->childCount(), 1);
  EXPECT_TRUE(player.reads("アカリ"));

  // No line fits the hour -1, so the tap has to leave the dialog empty instead of keeping the old
  // line.
  player.record().Set_Time(-1);
  player.tap("Librarian");
  EXPECT_EQ(player.find("Office/Dialog")->childCount(), 0);
}

TEST_F(Map, AStageNeedsAnOpenLevelAnOpenTeammateAndAether) {
  openMap([](server::Player& account) { account.clearedLevels = {1}; });
  player.tap("Area1").waitFor("Func_BattlePopup");
  // The page opens at the highest level that may be played: level 1 is cleared, so 2.
  EXPECT_EQ(player.text("Func_BattlePopup/Level"), "LEVEL 2");
  EXPECT_TRUE(player.heard("episode-ni-9"));

  player.tap("Harder");
  EXPECT_TRUE(isRed("Func_BattlePopup/Level/Label"));
  // Level 3 is the last of the area, so Harder is gone, and it is not open yet, so neither Start
  // nor Skip can be used.
  EXPECT_FALSE(player.tap("char2").canTap("Start") || player.canTap("Skip") || player.shows("Harder"));
  EXPECT_TRUE(player.tap("Easier").canTap("Start"));

  player.tap("char4").snapshot("area-teammate-locked");
  EXPECT_TRUE(player.heard("episode-od-10"));
  // Level 1 is open, which leaves the locked teammate as the reason why Start is refused.
  EXPECT_FALSE(player.tap("Easier").canTap("Start"));

  // One below the price and then exactly the price: 199 is refused and 200 is enough. Another
  // teammate is tapped after each change so that the page looks at the record again.
  player.record().Set_ethir(199);
  EXPECT_FALSE(player.tap("char3").canTap("Start"));
  EXPECT_TRUE(isRed("Start/Cost/Label"));
  player.record().Set_ethir(200);
  EXPECT_TRUE(player.tap("char2").canTap("Start"));
}

TEST_F(Map, AStartThatFailsLeavesThePageUsable) {
  openMap();
  auto& stats = player.record().tB_STAT_BATTLEC.TB_STAT_BATTLE;
  // Without battle stats the client cannot set up a battle and has to notice before it posts. The
  // reference points into the live record, so the rows are put back for the second half.
  const auto kept = std::exchange(stats, {});
  player.tap("Area1").tap("char3").tap("Start").tap("AlertOk");
  EXPECT_TRUE(server.requests("/user_map_play").empty()) << "nothing is paid for a battle that cannot be";
  stats = kept;

  server.fail("/user_map_play", Fault::onlyResult(102));
  player.tap("Start").tap("AlertOk").tap("Harder").tap("Easier").tap("char2").tap("Start");
  player.waitFor("Explain");
  // Harder and Easier cancel out at level 1, and the last teammate tapped is the one sent.
  EXPECT_EQ(server.player().battle, (server::Battle{.level = 1, .character = 1008}));
  EXPECT_EQ(player.record().Get_ethir(), server.player().aether);
}

TEST_F(Map, ALevelWithAStoryTellsItFirst) {
  openMap(veteran);
  player.tap("Area1").tap("Start").waitForGone("MissonCanvas");
  EXPECT_EQ(player.the<SceneData>().ReadyStory, 50001);
  EXPECT_FALSE(player.shows("Popup_L"));
}

TEST_F(Map, TheMapAndTheEpisodesAreExplainedOnce) {
  player.enterLobby();
  // Emptied after login, so that both explanations are due again. Each takes two taps, one per
  // picture.
  for (const char* key : {"tutorial5", "tutorial6"}) settings().setString(key, "");
  for (const std::string way : {"MissionButton", "EpisodesTab"}) {
    player.tap(way).waitFor("Tutorial");
    player.settle().snapshot("tutorial-" + way + "-0").tapScreen().wait(0.5f);
    player.snapshot("tutorial-" + way + "-1").tapScreen().waitForGone("Tutorial");
  }
  go(player, "BattleTab", "Area1");
  EXPECT_FALSE(player.shows("Tutorial"));
}

TEST_F(Map, AnAreaIsBoughtOnceItsConditionsAreMet) {
  openMap(veteran);
  // Area 2 has not been finished, so the condition on the previous area is unmet and shown in red.
  player.tap("Area3").waitFor("Unlock").snapshot("area-closed");
  EXPECT_FALSE(player.canTap("Unlock"));
  EXPECT_TRUE(isRed("Previous/Label"));

  // Taken before both attempts: the final difference of 500 also proves that the refused one cost
  // nothing.
  const int gold = player.gold();
  server.fail("/buy_user_map", Fault::refusal());
  player.tap("ClosePage").tap("Area2").snapshot("area-for-sale").tap("Unlock").tap("AlertOk");
  EXPECT_TRUE(player.shows("Area2/Lock"));

  player.tap("Area2").tap("Unlock").waitFor("Func_BattlePopup");
  // Area 1 holds levels 1 to 3, so area 2 begins at 4.
  EXPECT_EQ(player.text("Func_BattlePopup/Level"), "LEVEL 4");
  EXPECT_EQ(player.gold(), gold - 500);
  EXPECT_FALSE(player.shows("Area2/Lock"));
}

TEST_F(Map, ASkipPaysForEveryTryOnceItsVideoHasEnded) {
  openMap(veteran);
  const int gold = player.gold();
  player.tap("Area1").snapshot("area").tap("Skip").tap("Func_Skip/Cancel").tap("Skip");
  // The count starts at 1, and three taps make it 4 against 3 tickets. It may pass the limit, but
  // then it cannot be confirmed.
  player.tap("More").tap("More").tap("More").snapshot("skip");
  EXPECT_EQ(player.text("Tickets/Amount"), "4 / 3");
  EXPECT_FALSE(player.canTap("Func_Skip/Confirm"));

  // Back to 3 tries, which give the 3 points below and raise the clear count from 3 to 6.
  player.tap("Fewer").tap("Func_Skip/Confirm").wait(1).snapshot("skip-video");
  EXPECT_FALSE(player.shows("SkipRewards"));
  player.waitFor("SkipRewards").wait(0.5f).snapshot("skip-rewards");
  EXPECT_EQ(player.text("EventMark/Label"), "+3pt");
  EXPECT_EQ(player.record().getSkipCouopn(), server.player().skipTickets);
  EXPECT_EQ(player.record().getBattleClearCount(1), 6);
  EXPECT_GT(player.gold(), gold);

  player.tap("SkipRewards/Ok");
  EXPECT_FALSE(player.shows("SkipCover"));
  EXPECT_EQ(log.count("Test List_Levelup Remain Count"), 1) << "the first level-up follows";
}

TEST_F(Map, ALevelNotYetClearedCannotBeSkipped) {
  openMap();
  player.tap("Area1").tap("Skip").waitFor("Func_Skip");
  EXPECT_FALSE(player.canTap("Func_Skip/Confirm"));
}

TEST_F(Map, ARefusedSkipLeavesNothingBehind) {
  openMap(veteran);
  const PopupManager& hub = player.the<PopupManager>();
  // The refusal can come before or after the end of the video, and the two orders are tried one
  // after the other on the same page.
  for (const bool videoEndsFirst : {false, true}) {
    SCOPED_TRACE(videoEndsFirst);
    server.fail(kSkipPath, videoEndsFirst ? Fault::hold() : Fault::refusal());
    player.tap("Area1").tap("Skip").tap("Func_Skip/Confirm");
    if (videoEndsFirst) {
      player.waitUntil([&] { return hub.moviedone; });
      // The held request is judged on release; with the tickets gone by then, it is refused.
      server.editPlayer([](server::Player& account) { account.skipTickets = 0; });
      server.release();
    }
    // Long enough for a video still running in the first pass to end and, wrongly, raise its flag.
    player.tap("AlertOk").wait(3);
    // A flag left up would end the next pass's wait for moviedone too early.
    EXPECT_FALSE(hub.moviedone || hub.getrecv);
    EXPECT_TRUE(player.canTap("Area1"));
    // In the second pass the server has 0 tickets; the record keeps its 3 because a refusal
    // changes nothing in it.
    EXPECT_EQ(player.record().getSkipCouopn(), 3);
  }
}

}  // namespace
}  // namespace game
