/*
 * Sends forms to a test server on the loopback address and turns the answers into values that a
 * test can assert on. All requests go through post, which carries the cookie and unique id from
 * one answer into the next request. ok and refused build on it and read RESULT from the JSON body,
 * while recordOf and amountIn pick single values out of a reply's lists.
 */
#include "server_fixture.h"

#include <httplib.h>

namespace server {

Response ServerTest::post(const std::string& path, const Form& form) {
  httplib::Params fields;
  for (const Form::Field& field : form.fields) fields.emplace(field.name, field.value);
  const httplib::Headers headers{
      {"unique_uuid", uniqueId}, {"Cookie", "session=" + cookie}, {"Accept-Encoding", "identity"}};
  const auto answer = httplib::Client("127.0.0.1", server.port()).Post(kBasePath + path, headers, fields);
  if (!answer) return {.status = 0};
  // Only an answer that sets a cookie renews the session, and its body must then hold unique_uuid,
  // or at throws.
  if (answer->has_header("SET-COOKIE")) {
    cookie = answer->get_header_value("SET-COOKIE");
    uniqueId = Json::parse(answer->body).at("unique_uuid");
  }
  return {.status = answer->status, .body = answer->body};
}

Json ServerTest::ok(const std::string& path, const Form& form) {
  const Response response = post(path, form);
  EXPECT_EQ(response.status, 200) << path;
  Json reply = Json::parse(response.body);
  EXPECT_EQ(reply.at("RESULT").get<int>(), kOk) << path;
  return reply;
}

testing::AssertionResult ServerTest::refused(int result, const std::string& path, const Form& form) {
  const Player before = player();
  const int got = Json::parse(post(path, form).body).at("RESULT");
  if (got != result) return testing::AssertionFailure() << path << " gave RESULT " << got;
  if (player() != before) return testing::AssertionFailure() << path << " changed the player";
  return testing::AssertionSuccess();
}

Json recordOf(const Json& list, const char* key, int id) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const Json& record) { return record.at(key) == id; });
  return found == list.end() ? Json() : *found;
}

int amountIn(const Json& rewards, ItemType type, int id) {
  int sum = 0;
  for (const Json& reward : rewards) {
    if (reward.at("itemtype") == type && reward.at("itemid") == id) sum += reward.at("value").get<int>();
  }
  return sum;
}

}  // namespace server
