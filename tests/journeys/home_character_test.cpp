/*
 * Plays the home carousel as a player would, by taps, drags and waits, and checks the result both
 * on screen and in the carousel's own objects. The fixture enters the lobby and notes how many
 * voices the log already holds, so that voices() counts from there. Slots form a ring, and the
 * figures in memory are the current one and its two neighbours. The tests therefore ask for a
 * figure's parts only while its slot is current or next to the current one.
 */
#include "core/data/level_up_queue.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "lobby/amity_gauge.h"
#include "lobby/home/carousel.h"
#include "lobby/home/face.h"
#include "lobby/home/layers.h"
#include "support/steps.h"
#include "support/way_home.h"

namespace game {
namespace {

using test::kToNext;
using test::kToPrevious;
using testing::ElementsAre;

constexpr const char* kTalkBox = "Chatbox/PreFab_Story_Dialog_Type6";

class HomeCharacterJourney : public Journey {
 protected:
  // Call this once in a test and before voices(): the baseline is right only while titleVoices_ is
  // still 0, when voices() returns the raw log count.
  test::Player& enterLobby(const test::TestServer::Edit& prepare = {}) {
    player.enterLobby(prepare);
    titleVoices_ = voices();
    return player;
  }

  /// How many voices have played in the lobby.
  int voices() const { return log.count("CharPlay : ") - titleVoices_; }

  CharChangeSc& carousel() { return player.the<CharChangeSc>(); }

  // Reads the slot from the name of each body's parent, so those objects must be named by plain
  // numbers. Sorting makes the result independent of the order in the object tree.
  std::vector<int> loadedSlots() {
    std::vector<int> slots;
    for (const auto& body : player.findAll("Carousel/body")) slots.push_back(std::stoi(body->parent()->name));
    std::ranges::sort(slots);
    return slots;
  }

  // Dereferences every step of the chain without a check, so the slot must be loaded and must have
  // a child of that name.
  SkeletonAnimation& part(int slot, std::string_view name) {
    return *carousel().retanimeParent(slot)->child(name)->get<SkeletonAnimation>();
  }

 private:
  int titleVoices_ = 0;
};

TEST_F(HomeCharacterJourney, TalksWhenTappedAndThenRests) {
  enterLobby().tap("TalkButton").wait(0.4f).snapshot("lobby-talk");
  EXPECT_TRUE(player.reads("ミオ"));
  EXPECT_NE(part(0, kHomeFace).animation(), kNeutralFace);
  // Face and body are separate skeletons; equal track times show that they move in step.
  EXPECT_FLOAT_EQ(part(0, kHomeFace).trackTime, part(0, kHomeBody).trackTime);

  player.tap("TalkButton");
  EXPECT_EQ(voices(), 1) << "a tap within the cooldown does nothing";
  player.waitForGone(kTalkBox);
  EXPECT_EQ(part(0, kHomeFace).animation(), kNeutralFace);
  player.wait(0.4f).tap("TalkButton").waitFor(kTalkBox);
}

TEST_F(HomeCharacterJourney, ALineDoesNotOutlastAVisitToAnotherScreen) {
  enterLobby().tap("TalkButton").tap("MissionButton").tap("MainCanvas/BackButton").waitFor("TalkButton");
  EXPECT_FALSE(player.shows(kTalkBox));
}

TEST_F(HomeCharacterJourney, SwipesGoRoundWithThreeFiguresInMemory) {
  enterLobby([](server::Player& p) { p.user.level = 20; });
  EXPECT_EQ(player.text("UserInfoButton/Percent"), "MAX");
  // The ring closes here: the neighbours of slot 0 are 1 and 9.
  EXPECT_THAT(loadedSlots(), ElementsAre(0, 1, 9));

  for (int step = 1; step <= kSlotCount; ++step) {
    swipe(player, kToNext);
    // The last swipe wraps, 10 % 10 = 0, so the loop ends at the slot where it began.
    const int slot = step % kSlotCount;
    ASSERT_EQ(player.record().Get_Current_Char(), slot);
    EXPECT_EQ(player.the<Amity>().nowchar, characterInSlot(slot));
    EXPECT_EQ(loadedSlots().size(), 3u);
    EXPECT_EQ(part(slot, kHomeFace).skin(), slot == 3 ? "light" : "default") << "on a Wednesday";
  }
  EXPECT_EQ(voices(), kSlotCount) << "each speaks on arriving; a drag is no tap";
  swipe(player, kToPrevious);
  EXPECT_THAT(loadedSlots(), ElementsAre(0, 8, 9));
}

TEST_F(HomeCharacterJourney, AShortDragSnapsBackAtAnyFrameRate) {
  enterLobby();
  for (const float frameTime : {1.f / 60, 1.f / 8, 1.f / 3}) {
    player.frameTime = frameTime;
    // One unit short of kToNext must not turn the carousel, while exactly kToNext must, as the end
    // of the test shows. Long frames are included because they leave few steps in which to follow
    // the drag.
    swipe(player, kToNext + 1);
    EXPECT_EQ(carousel().Current_Charather, 0);
  }
  swipe(player, kToNext);
  EXPECT_EQ(carousel().Current_Charather, 1);
}

TEST_F(HomeCharacterJourney, LockedOnesAreTintedAndSayOnlyThat) {
  enterLobby([](server::Player& p) {
    p.user.level = 3;
    p.favourite = 1012;
  });
  swipe(player, kToNext);
  player.wait(0.4f).snapshot("lobby-locked");
  // At level 3 slot 2 has its full colour. Slot 3, which a rise from 3 to 4 introduces, is gray,
  // and slot 4, which a rise from 5 to 6 introduces, is black.
  EXPECT_EQ(part(2, kHomeBody).color, kWhite);
  EXPECT_EQ(part(3, kHomeFace).color, kGray);
  EXPECT_EQ(part(4, kHomeBody).color, kBlack);
  EXPECT_TRUE(player.shows(kTalkBox));
  // A locked figure still opens the talk box, but without a voice.
  EXPECT_EQ(voices(), 0);
  EXPECT_FALSE(player.shows("RightButtons"));

  swipe(player, kToPrevious);
  EXPECT_TRUE(player.shows("RightButtons"));
}

TEST_F(HomeCharacterJourney, APopupKeepsSwipesOut) {
  const std::pair<const char*, std::function<void()>> popups[] = {
      {"Popup_Notice", [&] { player.tap("NoticeButton"); }},
      {"Coupon", [&] { player.tap("OptionButton").tap("CouponButton"); }},
      {"LinkBoard", [&] { player.tap("OptionButton").tap("LinkButton"); }},
      {"AmityUp0",
       [&] {
         Request::PlayReply reply;
         // Slot 0's character is what makes the popup's name AmityUp0.
         reply.rewardcharacterlevelup = {{characterInSlot(0), 2, {}}};
         queueLevelUps(reply);
         player.the<PopupManager>().waitLoadingUpFunc();
       }},
  };
  enterLobby();
  for (const auto& [popup, open] : popups) {
    const int slot = carousel().Current_Charather;
    open();
    player.waitFor(popup).wait(0.5f);
    swipe(player, kToNext);
    EXPECT_EQ(carousel().Current_Charather, slot) << popup;
    // Closes whatever is open, since the next round needs the lobby's buttons within reach.
    test::findTheWayHome(player);
  }
}

TEST_F(HomeCharacterJourney, WornPartsComeAndGoWithTheFigure) {
  static constexpr int kFlowerCrown = 100711, kRingOfStars = 100771;
  enterLobby([](server::Player& p) { p.costumes[kFlowerCrown].worn = p.costumes[kRingOfStars].worn = true; });
  const Ref<Object> parts = carousel().retanimeParent(0)->child("Costume");
  ASSERT_EQ(parts->childCount(), 2);

  // One swipe would leave slot 0 loaded as a neighbour. After two, slots 1 to 3 are in memory and
  // its worn parts must be gone, though the Costume object held here remains and is filled again
  // on the way back.
  swipe(player, kToNext);
  swipe(player, kToNext);
  EXPECT_EQ(parts->childCount(), 0);
  swipe(player, kToPrevious);
  swipe(player, kToPrevious);
  ASSERT_EQ(parts->childCount(), 2);
  const auto crown = parts->child(0)->get<SkeletonAnimation>();
  EXPECT_EQ(crown->sortingOrder, SPINE_COSTUME_HAIR);
  // The crown is a skeleton of its own and has to rejoin the face's animation after being loaded
  // anew. The ring is a plain sprite with no track to compare.
  EXPECT_FLOAT_EQ(crown->trackTime, part(0, kHomeFace).trackTime);
  EXPECT_EQ(parts->child(1)->get<SpriteRenderer>()->sortingOrder, SPINE_COSTUME_BANNER);
  player.snapshot("lobby-dressed");
}

}  // namespace
}  // namespace game
