/*
 * Checks login, nickname, aether and storage rules by sending requests to a test server. The tests
 * share the fixture's state: login keeps the first player's reply, while cookie and uniqueId say
 * who sends the next request. A test changes player by logging in again or by overwriting those
 * two. edit and player reach the player's record without a request.
 */
#include "server_fixture.h"

namespace server {
namespace {

using Accounts = ServerTest;

TEST_F(Accounts, ProgressAndSessionSurviveARestart) {
  ok("/user/username", {{"in_name", "栞守_1"}});
  ok("/user/episode/userpossessepisodestart", {{"in_episode_id", 1}, {"in_character_id", kMio}});
  ok("/user_map_play", {{"in_map_idx", 1}, {"in_level", 1}, {"in_character_idx", kKohaku}});
  // A battle and an episode are under way here, so the requests below succeed only if unfinished
  // progress and the session outlive the process state.
  server.restart();
  EXPECT_EQ(ok("/user_map_play_complate")["character"]["character_id"], kKohaku);

  const Json again = ok("/user/devicelogin", {{"device_uuid", login["device_uuid"].get<std::string>()}});
  EXPECT_EQ(again["user_id"], login["user_id"]);
  EXPECT_EQ(again["userinfo"][0]["name"], "栞守_1");
  EXPECT_EQ(ok("/user/episode/userpossessepisode")["episode"][0]["startcharacteridx"], kMio);
}

TEST_F(Accounts, IdentitiesDoNotFollowFromTheSeedOrTheRequest) {
  test::TestServer twin(RESOURCE_DIR);
  EXPECT_NE(twin.createPlayer(), login["device_uuid"]);

  // An unknown device id opens a new guest account under an id the server makes up; the text sent
  // is not adopted.
  const Json stranger = ok("/user/devicelogin", {{"device_uuid", "' OR 1=1 --"}});
  EXPECT_NE(stranger["user_id"], login["user_id"]);
  EXPECT_THAT(stranger["device_uuid"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(stranger["userinfo"][0]["name"], "guest");

  uniqueId = login["unique_uuid"];  // With the stranger's cookie.
  EXPECT_EQ(post("/user/usercard").status, kStatusNoSession);
}

TEST_F(Accounts, ALoginFromElsewhereEndsTheEarlierSession) {
  const Form device{{"device_uuid", login["device_uuid"].get<std::string>()}};
  const std::string first = cookie;
  // With the cookie attached the session is kept. Without it a login starts a new session, and the
  // old cookie stops working.
  ok("/user/devicelogin", device);
  EXPECT_EQ(cookie, first);

  cookie.clear();
  ok("/user/devicelogin", device);
  ok("/user/usercard");
  cookie = first;
  EXPECT_EQ(post("/user/usercard").status, kStatusNoSession);
}

TEST_F(Accounts, ASignInLeadsToOneAccount) {
  const Form linked{{"in_sns_type", 3}, {"in_sns_id", "a&b=c"}};
  EXPECT_EQ(ok("/user/usersnsregist", linked)["userSNS"][0]["snstype"], 3);

  // The type is part of the identity: the same id under type 0 leads to another account.
  EXPECT_NE(ok("/user/usersnslogin", {{"in_sns_type", 0}, {"in_sns_id", "a&b=c"}})["user_id"],
            login["user_id"]);
  EXPECT_TRUE(refused(kAlreadyDone, "/user/usersnsregist", linked));
  EXPECT_EQ(ok("/user_sns_list")["sns_list"].size(), 1);

  EXPECT_EQ(ok("/user/usersnslogin", linked)["device_uuid"], login["device_uuid"]);
}

TEST_F(Accounts, ANicknameIsWellFormedAndNobodyElses) {
  // Among these are the guest name in capitals, 13 kana where 12 are allowed, and a UTF-8 sequence
  // cut short.
  for (const char* name : {"", "GUEST", "two words", "Ａ", "あいうえおかきくけこさしす", "\xE3\x81", "😀"}) {
    EXPECT_TRUE(refused(kInvalid, "/user/username", {{"in_name", name}})) << name;
  }
  const Form longest{{"in_name", "あいうえおかきくけこさし"}};
  ok("/user/username", longest);
  ok("/user/usernamecheck", longest);
  ok("/user/devicelogin", {{"device_uuid", ""}});
  EXPECT_TRUE(refused(kLocked, "/user/usernamecheck", longest));
}

TEST_F(Accounts, AetherGrowsInWholeStepsUpToTheMaximum) {
  // Waits add up: 9 s and 14 s make 23 s, which is two whole steps of 10 aether per 10 s, with 7 s
  // to go to the third. Setting the clock back keeps the 20 and restarts the step.
  const auto after = [&](std::chrono::seconds wait) {
    server.advance(wait);
    const Json status = ok("/market/marketusergoods")["userinfo"][0];
    return std::pair<int, int>(status["curaether"], status["aetherRemainTime"]);
  };
  edit([](Player& p) { p.aether = 0; });
  EXPECT_EQ(after(9s), std::pair(0, 1));
  EXPECT_EQ(after(14s), std::pair(20, 7));
  EXPECT_EQ(after(-1h), std::pair(20, 10));
  EXPECT_EQ(after(1000h), std::pair(3100, 0));
  edit([](Player& p) { p.aether = 5000; });
  EXPECT_EQ(after(1h), std::pair(5000, 0));
}

TEST_F(Accounts, EveryFieldOfAPlayerIsStored) {
  const Time t = server.now();
  // Distinct numbers reveal swapped fields. The values are positional, and a field left out at the
  // end silently takes its default, so a new field needs a telling value here.
  const Player full{"名",
                    {2, 3},
                    4,
                    5,
                    6,
                    7,
                    8,
                    t,
                    kKohaku,
                    {{kMio, {9, 10}}},
                    {{4001, {11, 12}}},
                    {{100711, {13, true}}},
                    {{10002, StoryState::Read}},
                    {{10071, KeywordState::Paid}},
                    {14},
                    {15},
                    {16},
                    {{17, 18}},
                    {19, kMio},
                    {{1, {kMio, t, t + 1s}}},
                    {{1, {20, 21}}},
                    t,
                    t,
                    t,
                    t,
                    {{1, {"a", "b", "c", {card(4021)}, t, true}}},
                    22,
                    {23, t},
                    {24, t},
                    25,
                    26,
                    true};
  edit([&](Player& p) { p = full; });
  EXPECT_TRUE(player() == full);
}

}  // namespace
}  // namespace server
