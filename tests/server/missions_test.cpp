/*
 * Checks battles, skipped battles, episodes, invasions and bubbles, from what they cost to what
 * they pay. A battle or episode is started by one request and ended by another, with its progress
 * kept in the player between the two, so ending it twice is refused with kAlreadyDone. Rewards may
 * vary, so the tests compare balances with the amounts listed in the reply instead of fixed
 * numbers.
 */
#include "server_fixture.h"

namespace server {
namespace {

using Battles = ServerTest;
using Episodes = ServerTest;
using Lobby = ServerTest;

const std::string kPlay = "/user_map_play";
const std::string kWin = "/user_map_play_complate";
const std::string kSkip = "/user_map_skip_play";
const std::string kStart = "/user/episode/userpossessepisodestart";
const std::string kEnd = "/user/episode/userpossessepisodecomplete";

Form stage(int area, int level, int character = kMio) {
  return {{"in_map_idx", area}, {"in_level", level}, {"in_character_idx", character}};
}
Form skips(int count) {
  return {{"in_map_idx", 1}, {"in_level", 1}, {"in_character_idx", kMio}, {"in_skip_count", count}};
}
Form episode(int id, int character) { return {{"in_episode_id", id}, {"in_character_id", character}}; }
// A nonzero quick asks to finish at once for ther; 0 collects the episode or gives it up,
// depending on the time passed.
Form ending(int quick) { return {{"in_episode_id", 1}, {"in_ther", quick}}; }

TEST_F(Battles, ANewPlayerClearsTheFirstAreaLevelsUpAndBuysTheNext) {
  for (const int level : {1, 2, 3}) {
    // Refused before each of the three wins, which shows that the whole first area has to be
    // cleared.
    EXPECT_TRUE(refused(kLocked, "/buy_user_map", {{"in_map_idx", 2}}));
    const int aether = player().aether;
    // Here userinfo is a single object, while most other replies wrap it in a list and need [0].
    EXPECT_EQ(ok(kPlay, stage(1, level))["userinfo"]["curaether"], aether - 200);
    ok(kWin);
    EXPECT_TRUE(refused(kAlreadyDone, kWin));
  }
  EXPECT_GE(player().user.level, 2);
  // Level numbers run on across areas, so area 2 begins with level 4. Clearing area 1 is not
  // enough to play there; the area must be bought first.
  EXPECT_TRUE(refused(kLocked, kPlay, stage(2, 4)));

  const int gold = player().gold;
  EXPECT_EQ(ok("/buy_user_map", {{"in_map_idx", 2}})["open_map_idx"], 2);
  EXPECT_EQ(player().gold, gold - 500);
  EXPECT_TRUE(refused(kAlreadyDone, "/buy_user_map", {{"in_map_idx", 2}}));
  EXPECT_EQ(ok("/user_map_list")["user_map_list"], Json::parse(R"([
      {"map_idx": 1, "clear_level": [1, 2, 3], "clear_count": 3},
      {"map_idx": 2, "clear_level": [], "clear_count": 0}])"));
}

TEST_F(Battles, AStageNeedsTheOneBeforeATeammateWhoHasJoinedAndAether) {
  ok(kPlay, stage(1, 1));
  ok("/user_map_play_failed");
  EXPECT_TRUE(refused(kLocked, kPlay, stage(1, 2)));
  EXPECT_TRUE(refused(kLocked, kPlay, stage(1, 1, kShizuku)));
  edit([](Player& p) { p.aether = 199; });
  EXPECT_TRUE(refused(kCannotPay, kPlay, stage(1, 1)));
}

TEST_F(Battles, SkipsCostATicketAndAetherEachAndReportTheirLevelUps) {
  EXPECT_TRUE(refused(kLocked, kSkip, skips(1)));
  edit([](Player& p) { p.clearedLevels = {1}, p.skipTickets = 9; });
  EXPECT_TRUE(refused(kCannotPay, kSkip, skips(10)));
  edit([](Player& p) { p.skipTickets = 11, p.aether = 1999; });
  EXPECT_TRUE(refused(kCannotPay, kSkip, skips(10)));
  // The count must lie between 1 and 10. Eleven tickets are at hand, so the refusal of 11 is about
  // the range and not about a shortage.
  EXPECT_TRUE(refused(kInvalid, kSkip, skips(0)));
  EXPECT_TRUE(refused(kInvalid, kSkip, skips(11)));

  edit([](Player& p) { p.aether = 2000, p.gold = 0; });
  const Json reply = ok(kSkip, skips(10));
  // Adds up one currency over the three places a skip reports it: the battles, the user's
  // level-ups and each level-up of the character. Tickets, aether and gold start at 11, 2000 and
  // 0, so after paying 10 and 2000 the balances are 1, 0 and 0 plus these sums.
  const auto gained = [&](Currency id) {
    int sum = amountIn(reply["reward"], ItemType::Currency, id) +
              amountIn(reply["rewarduserlevelup"], ItemType::Currency, id);
    for (const Json& up : reply["rewardcharacterlevelup"])
      sum += amountIn(up["reward"], ItemType::Currency, id);
    return sum;
  };
  EXPECT_EQ(player().skipTickets, 1 + gained(kSkipTicket));
  EXPECT_EQ(player().aether, gained(kAether));
  EXPECT_EQ(player().gold, gained(kGold));
  EXPECT_EQ(player().areaClears[1], 10);
  ASSERT_GE(player().user.level, 3);
  // Several levels gained in one request are reported as a single record from the first to the
  // last.
  EXPECT_EQ(reply["userlevelup"], Json::array({{{"curlevel", 1}, {"changelevel", player().user.level}}}));
  EXPECT_EQ(reply["rewardcharacterlevelup"].back()["level"], reply["character"]["amity_lv"]);
}

TEST_F(Battles, PointsCarryOverALevelAndStopAtTheLast) {
  // Level 1 takes 100 points, so one point of the reward completes it and the rest carries over: a
  // reward of 30 would leave 29. Amity level 10 is the last, where the reply still lists points
  // but none are stored.
  edit([](Player& p) { p.user = {1, 99}, p.amity[kMio] = {10, 0}; });
  ok(kPlay, stage(1, 1));
  const Json reply = ok(kWin);
  EXPECT_EQ(player().user, (Progress{2, amountIn(reply["reward"], ItemType::Currency, kExp) - 1}));
  EXPECT_GT(amountIn(reply["reward"], ItemType::Amity, kMio), 0);
  EXPECT_EQ(player().amity[kMio], (Progress{10, 0}));
}

TEST_F(Episodes, AnEpisodeNeedsItsCardAndAFreeCharacter) {
  EXPECT_TRUE(refused(kLocked, kStart, episode(8, kMio)));
  const Json reply = ok(kStart, episode(1, kMio));
  EXPECT_EQ(reply["userinfo"][0]["curaether"], 2600);
  ASSERT_EQ(reply["episode"].size(), 8);
  EXPECT_EQ(reply["episode"][0]["remaintime"], 60);
  EXPECT_EQ(reply["episode"][1]["startcharacteridx"], 0);
  // An episode under way cannot be started again, even with someone else, and kMio cannot take on
  // a second one meanwhile.
  EXPECT_TRUE(refused(kAlreadyDone, kStart, episode(1, kKohaku)));
  EXPECT_TRUE(refused(kLocked, kStart, episode(2, kMio)));
}

TEST_F(Episodes, AnEpisodeIsGivenUpFinishedForTherOrCollected) {
  struct Case {
    std::chrono::seconds wait;
    int quick;
    int price;
    bool rewarded;
  };
  // Giving up after 30 of 60 s pays nothing. Finishing at once costs 5 ther at the start, 2 after
  // one second and nothing when the time is over. At 59 s the episode already counts as finished,
  // which leaves a second for clocks that disagree.
  for (const Case& c :
       {Case{30s, 0, 0, false}, {0s, 1, 5, true}, {1s, 1, 2, true}, {59s, 0, 0, true}, {1h, 1, 0, true}}) {
    SCOPED_TRACE(c.wait.count());
    // The purse holds exactly the price, so it must end at 0. Amity is cleared because points from
    // an earlier case would pass for a reward.
    edit([&](Player& p) { p.ther = c.price, p.aether = 500, p.user = {}, p.amity.clear(); });
    ok(kStart, episode(1, kKohaku));
    server.advance(c.wait);
    const Json reply = ok(kEnd, ending(c.quick));
    EXPECT_EQ(player().ther, 0);
    EXPECT_EQ(reply["character"][0]["character_id"], kKohaku);
    EXPECT_EQ(reply["character"][0]["amity_amt"] > 0, c.rewarded);
    EXPECT_EQ(reply["episode"][0]["startcharacteridx"], 0);
    EXPECT_TRUE(refused(kAlreadyDone, kEnd, ending(c.quick)));
  }
  ok(kStart, episode(1, kMio));
  EXPECT_TRUE(refused(kCannotPay, kEnd, ending(1)));
}

TEST_F(Lobby, InvasionsComeFromLevelTwoAndPayOnceIfRepelledInTime) {
  const auto invasions = [&] { return ok("/user/usermonsterinvasion")["usermonster"]; };
  const std::string claim = "/user/userrewardmonsterinvasion";
  EXPECT_TRUE(invasions().empty());
  EXPECT_TRUE(refused(kAlreadyDone, claim));

  edit([](Player& p) { p.user.level = 2; });
  EXPECT_EQ(invasions()[0]["remain"], 60);
  server.advance(59s);
  EXPECT_EQ(invasions()[0]["remain"], 1);
  // Now 62 s in, the monster has left the list but can still be claimed. Five minutes into the
  // next invasion, below, that is no longer possible.
  server.advance(3s);
  EXPECT_TRUE(invasions().empty());
  EXPECT_FALSE(ok(claim)["reward"].empty()) << "the last hit is reported after a fade";
  EXPECT_TRUE(refused(kAlreadyDone, claim));

  server.advance(30min);
  EXPECT_EQ(invasions().size(), 1);
  server.advance(5min);
  EXPECT_TRUE(refused(kAlreadyDone, claim));
}

TEST_F(Lobby, BubblesPayOnceAndComeBackOneAtATime) {
  const auto bubbles = [&] { return ok("/user/userfloating")["userfloating"]; };
  const Json first = bubbles();
  ASSERT_EQ(first.size(), 3);
  server.advance(1h);
  EXPECT_EQ(bubbles(), first);

  // Slot 1 gets a known content, 123 gold, in place of whatever the server put there.
  edit([](Player& p) { p.gold = 0, p.bubbles[1] = {3, 123}; });
  EXPECT_EQ(ok("/user/userfloatingreward", {{"in_slot_no", 1}})["userinfo"][0]["gold"], 123);
  EXPECT_TRUE(refused(kInvalid, "/user/userfloatingreward", {{"in_slot_no", 1}}));
  ok("/user/userfloatingreward", {{"in_slot_no", 2}});
  EXPECT_EQ(bubbles().size(), 1);
  // Two slots are empty, yet only one is refilled after three minutes.
  server.advance(3min);
  EXPECT_EQ(bubbles().size(), 2);
}

}  // namespace
}  // namespace server
