/*
 * Decodes small JSON bodies into reply records and checks what lands in their members: filled
 * values, the empty state left by absent or null ones, and an error for a malformed or wrongly
 * typed body. Two of the tests go through a helper that expects a decode without error, while the
 * last calls the decoder itself and expects one.
 */
#include "core/net/replies.h"

#include <gmock/gmock.h>

#include "core/data/tables/json_decoder.h"

namespace game::Request {
namespace {

template <class Reply>
Reply decoded(const std::string& body) {
  Reply reply;
  // The fatal form of this check needs a function that returns void, so a failure is recorded and
  // the reply, however far it was filled, still goes back to the caller.
  EXPECT_EQ(JsonDecoder().decode(body, reply), std::nullopt);
  return reply;
}

TEST(Replies, FillInheritedNestedAndSingleRecords) {
  // The two large numbers are the ends of the 32-bit int range. "result" and "RESULT" differ in
  // case alone, and the 7 read below shows that the lower-case 1 did not land in RESULT.
  const auto reply = decoded<CReqUserMapSkipPlay>(R"({
      "rewardcharacterlevelup": [{"level": 3, "reward": [{"value": 1}, {"value": -2147483648}]}],
      "userinfo": {"name": "栞守", "gold": 2147483647}, "result": 1, "RESULT": 7})");
  EXPECT_EQ(reply.RESULT, 7);
  EXPECT_EQ(reply.userinfo.value().name, "栞守");
  EXPECT_EQ(reply.userinfo.value().gold, 2147483647);
  EXPECT_EQ(reply.rewardcharacterlevelup.at(0).reward.at(1).value, -2147483648);

  const auto map = decoded<CReqUserMapList>(R"({"user_map_list": [{"clear_level": [101, 102]}]})");
  EXPECT_THAT(map.user_map_list.at(0).clear_level, testing::ElementsAre(101, 102));
  EXPECT_TRUE(decoded<CReqDailyList>(R"({"can_reward": true})").can_reward);
  EXPECT_EQ(decoded<CReqUserNameCheck>(R"({"RESULT": 4})").RESULT, 4);
}

TEST(Replies, AbsentAndNullMembersStayEmpty) {
  // The first body leaves the members out and the second names them as null; a null list must come
  // out as an empty one.
  for (const char* body : {"{}", R"({"userinfo": null, "character": null , "reward": null})"}) {
    const auto reply = decoded<CReqUserMapPlayComplate>(body);
    EXPECT_FALSE(reply.userinfo || reply.character) << body;
    EXPECT_TRUE(reply.reward.empty()) << body;
  }
}

TEST(Replies, ABrokenBodyIsRejected) {
  JsonDecoder decoder;
  for (const char* body : {"",
                           " ",
                           "null",
                           "0",
                           "[]",
                           "<html>",
                           R"({"RESULT": 0)",
                           R"({"RESULT": 0}})",
                           R"({"RESULT": 0} {})",
                           R"({"RESULT": 0,})",
                           R"({"RESULT": "0"})",
                           R"({"RESULT": 0.5})",
                           R"({"RESULT": true})",
                           R"({"RESULT": nullx})",
                           R"({"RESULT": 2147483648})",
                           R"({"RESULT": -2147483649})",
                           R"({"userinfo": []})",
                           R"({"userinfo": {"name": 1}})",
                           "{\"userinfo\": {\"name\": \"\xFF\"}}",
                           R"({"reward": {}})",
                           R"({"reward": [1]})",
                           R"({"reward": [null]})",
                           R"({"reward": [{"value": 1})",
                           R"({"unknown": [{})"}) {
    // A new reply for each body, so that nothing from a partly decoded one carries over.
    CReqUserMapPlayComplate reply;
    EXPECT_NE(decoder.decode(body, reply), std::nullopt) << body;
  }
}

}  // namespace
}  // namespace game::Request
