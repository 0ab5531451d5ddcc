// The story list, its pages and the starter stories.

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "core/shell/shortfall.h"
#include "story/story_state.h"
#include "support/reading.h"
#include "support/steps.h"

namespace game {
namespace {

using server::StoryState;

constexpr const char* kUnlock = "/user/userstoryremoveembargo";
constexpr const char* kReport = "/user/userstoryreadcomplete";

// Steps shared by the story tests. They follow the screens in order: the list, a story's page, the
// reading, the end page and the list again, and each expects to start on the screen where the one
// before it stopped.
class StoryJourney : public Journey {
 protected:
  // The edit is applied to the server's account before the lobby is entered, so the list is built
  // from it. By default the account stays as it is.
  void openList(const test::TestServer::Edit& prepare = {}) {
    go(player.enterLobby(prepare), "StoryButton", "StoryCanvas");
  }

  Ref<Object> bar(int story) { return storyBar(player, story); }
  // Reads the mark's own active flag, which does not depend on whether the bar is in a folded
  // group or on another tab.
  bool marked(int story, const char* mark) { return bar(story)->child(mark)->active(); }
  // Compares the green channel alone, so it tells red from normal only where the normal colour has
  // another green.
  bool isRed(const std::string& path) { return player.find(path)->get<Text>()->color.g == kShortfallRed.g; }

  void beginReading() { go(player, "Func_Story/Read", "StoryMode"); }

  void leaveEndPage() { go(player, "Func_StoryEnd/Ok", "StoryCanvas"); }
};

TEST_F(StoryJourney, ANewPlayerGoesFromTheNicknameThroughTheFirstStoryToTheLobby) {
  signUp(player.launch("0_Scene_DataLoad"), "ハル");
  test::readToTheEnd(player);
  // The reading stops with the last line still on the screen, and that line contains the nickname
  // entered at sign-up.
  EXPECT_TRUE(player.reads("すごいよ、ハル！"));
  player.waitFor("Func_StoryEnd/Reward");
  EXPECT_EQ(player.text("Func_StoryEnd/Preview"), uiText(10003992));

  go(player, "Func_StoryEnd/Ok", "MissionButton").snapshot("story-first-over");
  EXPECT_TRUE(player.canTap("Popup_Notice/Close"));
  EXPECT_FALSE(player.shows("StoryMode"));
  // One report for one reading. The gold is compared after it, so the client must have taken over
  // the reward that the server booked.
  EXPECT_EQ(server.requests(kReport).size(), 1u);
  EXPECT_EQ(player.gold(), server.player().gold);
}

TEST_F(StoryJourney, AStoryBeforeABattleHandsBackToTheMissionScreen) {
  // With levels 1 and 2 cleared, starting in the first area leads into a story before the battle.
  player.enterLobby([](server::Player& account) { account.clearedLevels = {1, 2}; });
  player.tap("MissionButton").tap("Area1").tap("Start").waitFor("StoryMode");
  player.settle().snapshot("story-before-battle");
  test::readToTheEnd(player);
  // This kind of story has no end page: it returns to the mission screen, and a tap there goes on
  // to the battle. It is still reported, as the server's state shows further down.
  EXPECT_TRUE(player.shows("MissonCanvas/Explain"));
  EXPECT_FALSE(player.shows("Func_StoryEnd"));
  player.wait(1.5f).snapshot("story-handed-back").tapScreen().waitFor("BattleMode");
  player.settle();  // The curtain is still in step.
  EXPECT_EQ(server.player().stories[50001], StoryState::Read);
  EXPECT_EQ(player.gold(), server.player().gold);
}

TEST_F(StoryJourney, AStoryIsUnlockedReadAndRewardedOnce) {
  openList();
  player.snapshot("story-list");
  // Both stories are still locked. New marks the one that can be unlocked now, Locked the one that
  // cannot yet.
  EXPECT_TRUE(marked(10003, "New"));
  EXPECT_TRUE(marked(10004, "Locked"));

  player.tap(bar(10003)).waitFor("Func_Story").snapshot("story-page-locked");
  EXPECT_FALSE(player.shows("Func_Story/Read"));
  // Kept from before the unlock, so the test needs to know only that the price is above zero, not
  // what it is.
  const int ther = server.player().ther;
  player.tap("Unlock").waitFor("StoryPassed").snapshot("story-page-open");
  EXPECT_EQ(server.player().stories[10003], StoryState::Open);
  EXPECT_LT(server.player().ther, ther) << "the story costs ther";
  EXPECT_EQ(player.text("MainUi/Ther/Label"), std::to_string(server.player().ther)) << "shown at once";
  EXPECT_FALSE(marked(10003, "New"));

  beginReading();
  test::readToTheEnd(player);
  player.waitFor("Func_StoryEnd/Reward/PreFab_Reward").wait(1.5f).snapshot("story-end");
  EXPECT_TRUE(player.shows("Teaser"));
  leaveEndPage();
  EXPECT_EQ(player.record().Get_thir(), server.player().ther);
  EXPECT_EQ(player.gold(), server.player().gold);

  player.tap(bar(10003));
  beginReading();
  // The row is noted before the tap, and a single tap on the dialogue area has to move past it.
  const int row = player.wait(2).the<Story>().NowSceneNumber;
  EXPECT_GT(player.tap("DialogArea").the<Story>().NowSceneNumber, row) << "the board takes taps too";
  test::readToTheEnd(player);
  player.waitFor("Func_StoryEnd").snapshot("story-end-again");
  EXPECT_FALSE(player.shows("Func_StoryEnd/Reward"));
  leaveEndPage();
  // Counts both readings together: the second one sends no report, which is why its end page has
  // no reward.
  EXPECT_EQ(server.requests(kReport).size(), 1u);

  player.tap("HomeButton").waitFor("MissionButton");
}

TEST_F(StoryJourney, UnmetNeedsAreRedAndOnlyForTheirStory) {
  openList([](server::Player& account) {
    // Three copies of the first memory card are enough for story 10012, while one copy of the
    // second is not. So Mem1 stays normal and Mem2 turns red.
    account.ther = 0;
    account.cards[4021].count = 3;
    account.cards[4022].count = 1;
  });
  player.tap(bar(10012)).waitFor("Func_Story").snapshot("story-page-unmet");
  for (const char* need : {"Need1", "Need2", "Need3", "Mem2", "Ther/Label"}) {
    EXPECT_TRUE(isRed(std::string("Func_Story/") + need)) << need;
  }
  EXPECT_FALSE(isRed("Func_Story/Mem1"));
  EXPECT_FALSE(player.shows("Unlock"));

  // This page opens right after the one full of red needs, so any colour left over from there
  // would show here.
  player.tap("Func_Story/Close").tap(bar(10003)).waitFor("Func_Story");
  EXPECT_FALSE(isRed("Func_Story/Need3"));
  EXPECT_FALSE(isRed("Func_Story/Mem2"));
  EXPECT_TRUE(isRed("Func_Story/Ther/Label"));
  // Unmet needs hide the button, but a lack of ther only turns the price red.
  EXPECT_TRUE(player.canTap("Unlock")) << "a lack of ther is the server's to refuse";
}

TEST_F(StoryJourney, ARefusedUnlockLeavesTheStoryLocked) {
  openList();
  server.fail(kUnlock, Fault::refusal());
  player.tap(bar(10003)).tap("Unlock").tap("AlertOk");
  player.settle();
  EXPECT_EQ(player.record().getstorystate(10003), kStoryLocked);
  EXPECT_FALSE(player.shows("Func_Story/Read"));
  // The fault was spent on the first request, so the same button now gets through without
  // reopening the page.
  player.tap("Unlock").waitFor("Func_Story/Read");
}

TEST_F(StoryJourney, AnUnlockRefusedForWantOfTherSaysSo) {
  openList([](server::Player& account) { account.ther = 0; });
  // A want of ther has its own message, apart from the general one for a request that fails.
  player.tap(bar(10003)).tap("Unlock").waitForText("テイルが足りません。").tap("AlertOk");
  EXPECT_EQ(player.record().getstorystate(10003), kStoryLocked);
  EXPECT_TRUE(player.canTap("Unlock"));
}

TEST_F(StoryJourney, ARefusedReadReportIsToldAndCountsNothing) {
  // Opened on the server beforehand, so the story can be read without an unlock.
  openList([](server::Player& account) { account.stories[10003] = StoryState::Open; });
  server.fail(kReport, Fault::refusal());
  player.tap(bar(10003));
  beginReading();
  test::readToTheEnd(player);
  // The alert comes before the end page, which then appears without a reward. The story stays open
  // and does not become read.
  player.waitForText("処理を完了できませんでした").tap("AlertOk").waitFor("Func_StoryEnd");
  EXPECT_FALSE(player.shows("Func_StoryEnd/Reward"));
  EXPECT_EQ(player.record().getstorystate(10003), kStoryOpen);
  leaveEndPage();
}

TEST_F(StoryJourney, ALateUnlockDoesNotOpenAnotherStory) {
  openList();
  server.fail(kUnlock, Fault::hold());
  // Waiting for the held request makes sure that the unlock is under way before the player changes
  // pages.
  player.tap(bar(10003)).tap("Unlock").waitUntil([&] { return server.heldCount() == 1; });
  player.tap("Func_Story/Close").tap(bar(10004));
  server.release();
  // The late reply must still open story 10003 in the record. The page on the screen belongs to
  // 10004, and after settling it must not offer to read.
  player.waitUntil([&] { return player.record().getstorystate(10003) == kStoryOpen; });
  player.settle();
  EXPECT_FALSE(player.shows("Func_Story/Read"));
}

TEST_F(StoryJourney, TabsSwitchAndGroupsFold) {
  openList();
  const Ref<Object> group = bar(10002)->parent();
  // A header of 105 and three bars of 84 make 357. Folded, only the header's 105 remain. The new
  // size is there one frame after the tap.
  EXPECT_EQ(group->size().y, 105 + 3 * 84);
  player.tap(group->child("Header")).frames(1);
  EXPECT_EQ(group->size().y, 105);
  player.tap(group->child("Header")).frames(1);
  EXPECT_TRUE(bar(10002)->shown());

  player.tap("TeamTab").snapshot("story-list-friends");
  EXPECT_TRUE(bar(20002)->shown());
  EXPECT_FALSE(bar(10002)->shown());
  player.tap("OtherTab");
  EXPECT_TRUE(bar(30002)->shown());

  // So the second tap hides the group and the third brings it back.
  player.tap("MainTab").tap("Banner").tap("Banner");  // Its first tap shows what is already shown.
  EXPECT_FALSE(group->shown());
  player.tap("Banner");
  EXPECT_TRUE(bar(10002)->shown());
}

TEST_F(StoryJourney, EveryStarterStoryPlaysToItsEnd) {
  // Longer frames mean fewer of them for the same playing time, which counts with this many
  // stories.
  player.frameTime = 1.f / 20;
  openList([](server::Player& account) {
    // The loop below goes through the whole story table, so a story added there has to be opened
    // here too, or its page offers nothing to read.
    for (int story : {10002, 10003, 10004, 10012, 20002, 20003, 20004, 30002, 30003, 50001, 50002}) {
      account.stories[story] = StoryState::Open;
    }
  });
  std::set<int> effects, boxes;
  std::set<bool> actorKinds;
  for (const auto& info : player.record().tB_STORY_INFOC.TB_STORY_INFO) {
    // By the hub, since the stories before a battle have no bar.
    findComponent<PopupManager>("PopupCanvas")->Func_Story_Popup(info.idx, "物語", SceneData::kFromStoryList);
    beginReading();
    const Script script(player.record(), info.idx);
    std::set<int> seen;
    test::readToTheEnd(player, [&](const Story& story) {
      // The callback can come more than once for a row. Only the first time gets past this line,
      // so each row is checked and pictured once.
      if (!seen.insert(story.NowSceneNumber).second) return;
      const ScriptRow& row = *script.row(story.NowSceneNumber);
      effects.insert(row.effect);
      boxes.insert(row.speaker_ballon);
      if (row.actor2 != 0) actorKinds.insert(isSkeletalActor(row.actor2));
      if (info.idx == 10002) player.snapshot(fmt::format("story-row-{:02}", row.sequence));
      // A row without a box has no text to measure. Its effect, box and actor have been collected
      // already, since those lines stand above.
      if (row.speaker_ballon == 0) return;
      for (const Ref<Object>& line : player.find("Dialogs/0/Mid")->children()) {
        EXPECT_FALSE(line->get<Text>()->overflows()) << line->get<Text>()->text();
      }
      EXPECT_NE(script.line(row), "") << row.comment;
    });
    // As many rows seen as the script has means that none was skipped.
    EXPECT_EQ(seen.size(), script.rows().size()) << info.idx;
    leaveEndPage();
    EXPECT_EQ(server.player().stories[info.idx], StoryState::Read);
  }
  // Gathered over all the stories: together they must use each of these effects and boxes, and
  // actors of both kinds. Story data that drops the last use of one fails here, although each
  // story plays well.
  EXPECT_EQ(effects, (std::set{0, 1, 2, 4, 8, 12, 16}));
  EXPECT_EQ(boxes, (std::set{0, 1, 2, 3, 4}));
  EXPECT_EQ(actorKinds.size(), 2u);
}

}  // namespace
}  // namespace game
