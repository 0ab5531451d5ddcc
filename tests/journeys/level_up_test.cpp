/*
 * Queues level-ups from made-up play replies and follows the popups they open, one after another,
 * until the lobby is free again. Characters' level-ups come first, then the player's own, with a
 * new character's introduction between them where one is due. A popup's OK button brings on the
 * next, so a chain has to be closed in order. The remaining tests check which level introduces
 * whom and how a row of rewards joins and shortens its amounts.
 */
#include "core/data/level_up_queue.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/rewards/user_level_up_popup.h"
#include "lobby/lobby_screen.h"
#include "support/journey.h"

namespace game {
namespace {

using Request::Data::RewardInfo;
using testing::ElementsAre;

RewardInfo gold(int amount) { return {kCurrencyReward, 3, amount}; }

// A jump is not the sum of its steps: 3 to 5 still introduces slot 3, but 5 to 7 introduces
// nobody, although 5 to 6 introduces slot 4.
TEST(LevelUp, IntroducesACharacterOnlyAtItsOwnLevel) {
  const std::tuple<int, int, std::optional<int>> cases[] = {
      {3, 4, 3}, {3, 5, 3}, {4, 5, {}}, {5, 6, 4}, {5, 7, {}}, {15, 16, 9}, {1, 2, {}}, {17, 18, {}}};
  for (const auto& [from, to, slot] : cases)
    EXPECT_EQ(slotIntroducedBy(from, to), slot) << from << " to " << to;
}

TEST_F(Journey, LevelUpsAreShownInAChainWithTheNewCharacter) {
  player.enterLobby([](server::Player& account) { account.user.level = 5; });
  Request::PlayReply reply;
  // Character 4242 does not exist and must not break the chain. The two amounts of gold join to
  // 1300, which the popup shows as x1K.
  reply.rewardcharacterlevelup = {{1012, 2, {gold(600), gold(700)}}, {4242, 2, {}}, {1007, 2, {}}};
  reply.userlevelup = {{.changelevel = 4, .curlevel = 3}, {.changelevel = 5, .curlevel = 4}};
  reply.rewarduserlevelup = {gold(1500), {kCurrencyReward, 2, 20}, {kCardReward, 5004, 1}};
  queueLevelUps(reply);
  player.the<PopupManager>().waitLoadingUpFunc();
  // The chain starts after a delay; 0.9 seconds are not enough for the first popup.
  EXPECT_FALSE(player.wait(0.9f).shows("AmityUp2"));

  player.waitFor("AmityUp2").wait(0.4f).snapshot("level-up-amity");
  EXPECT_THAT(player.texts("AmityUp2/Levels"), ElementsAre("1", "2"));
  EXPECT_THAT(player.texts("AmityUp2/Icons"), ElementsAre("x1K"));
  player.tap("AmityUp2/Ok").tap("AmityUp0/Ok");  // The unknown character between them is skipped.
  EXPECT_EQ(player.record().Get_CharbeforeLevel(1012), 2);

  player.wait(0.4f).snapshot("level-up-user");
  EXPECT_EQ(player.picture("Popup_Reward/Portrait"), "1301");
  player.tap("Popup_Reward/Ok").wait(2.8f);
  // The new character's line must not sound early, before the meeting appears, and the count
  // further down makes sure that it sounds just once.
  EXPECT_FALSE(player.heard("keyward-od-68"));
  EXPECT_FALSE(player.wait(1).shows("Meet"));
  player.waitFor("Meet").snapshot("new-character").tap("Meet").wait(0.4f).snapshot("new-character-greeting");
  EXPECT_EQ(std::ranges::count(player.sounds(), "keyward-od-68"), 1);
  EXPECT_TRUE(player.reads("シズクです"));

  player.tap("Greeting/Ok");
  // The second rise, from 4 to 5, has to wait until the greeting is closed.
  EXPECT_THAT(player.texts("Popup_Reward/Levels"), ElementsAre("4", "5"));
  EXPECT_THAT(player.texts("Popup_Reward/Icons"), ElementsAre("x1.5K", "x20", "x1"));
  EXPECT_FALSE(player.the<MainCanvasSc>().OnLobby);
  player.tap("Popup_Reward/Ok");

  // The lobby is the player's again: it takes a swipe, and it polls.
  const Vec2 middle = screenSize() / 2.f;
  player.drag(middle, middle - Vec2{300, 0}).wait(1);
  EXPECT_NE(player.record().Get_Current_Char(), 0);
  const auto polls = server.requests("/user/userfloating").size();
  // Quarter-second frames carry the test through 100 seconds, long enough for another poll, in
  // about 400 frames.
  player.frameTime = 0.25f;
  player.wait(100);
  EXPECT_GT(server.requests("/user/userfloating").size(), polls);
}

TEST_F(Journey, EachCharacterAppearsInTheirOwnAmityLevelUp) {
  player.enterLobby();
  Request::PlayReply reply;
  for (int slot = 0; slot < kSlotCount; ++slot)
    reply.rewardcharacterlevelup.push_back({characterInSlot(slot), 2});
  queueLevelUps(reply);
  player.the<PopupManager>().showNextLevelUp();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::string popup = fmt::format("AmityUp{}", slot);
    // The portrait's number is the character's plus 300, for example 1307 for 1007.
    EXPECT_EQ(player.waitFor(popup).picture(popup + "/Portrait"),
              std::to_string(characterInSlot(slot) + 300));
    player.expectTextsFit().tap(popup + "/Ok");
  }
}

TEST_F(Journey, ALevelUpOnAnotherScreenLeavesTheLobbyPaused) {
  player.enterLobby().tap("MissionButton");
  Request::PlayReply reply;
  // A level far beyond the real ones still opens the popup, but there is no line to play for it.
  reply.userlevelup = {{.changelevel = 99, .curlevel = 1}};
  queueLevelUps(reply);
  player.settle().the<PopupManager>().showNextLevelUp();
  player.tap("Popup_Reward/Ok");
  EXPECT_FALSE(player.the<MainCanvasSc>().OnLobby);
  EXPECT_FALSE(player.heard("sfx_levelup1")) << "that level has no line";
}

TEST_F(Journey, ARewardRowCountsAndJoinsByItsRule) {
  const RewardInfo story{kStoryReward, 1, 1}, otherStory{kStoryReward, 2, 2};
  // With kNone, 1250 is rounded to x1.3K, 999 stays whole, and amity is not shortened at all. With
  // kAlike, 600 + 1300 = 1900 gold is cut to x1K, and two different stories join as 1 + 2 = 3,
  // while cards stay apart. With kSameItem, 600 + 900 gives x1.5K and the two stories remain
  // separate.
  const struct {
    Merge merge;
    std::vector<RewardInfo> rewards;
    std::vector<std::string> counts;
  } cases[] = {
      {Merge::kNone,
       {gold(999), gold(1000), gold(1250), gold(2'500'000)},
       {"x999", "x1.0K", "x1.3K", "x2.5M"}},
      {Merge::kNone, {gold(INT_MAX), {kAmityReward, 0, 1500}}, {"x2,147.5M", "x1500"}},
      {Merge::kAlike, {gold(600), story, gold(1300), otherStory}, {"x1K", "x3"}},
      {Merge::kAlike,
       {{kCardReward, 5001, 1}, {kAmityReward, 5001, 2}, {kCardReward, 5002, 3}},
       {"x1", "x2", "x3"}},
      {Merge::kSameItem, {gold(600), story, gold(900), otherStory}, {"x1.5K", "x1", "x2"}},
  };
  Object& row = player.enterLobby().find("PopupCanvas")->createChild("TestRow");
  for (const auto& [merge, rewards, counts] : cases) {
    addRewards(row, rewards, merge);
    EXPECT_EQ(player.texts("TestRow"), counts);
    // The row is reused, so its icons must go before the next case is counted.
    row.destroyChildren();
  }
}

}  // namespace
}  // namespace game
