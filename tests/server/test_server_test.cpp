#include <future>

#include "server_fixture.h"

namespace server {
namespace {

using test::Fault;
using Faults = ServerTest;

const std::string kPath = "/daily_reward";

TEST_F(Faults, ScriptedFaultsTakeTurnsAndKeepTheRequestFromTheRules) {
  server.fail(kPath, Fault::status(999), 2);
  for (const Fault& fault : {Fault::closed(), Fault::onlyResult(7), Fault::refusal(8)})
    server.fail(kPath, fault);
  EXPECT_EQ(post(kPath).status, 999);
  EXPECT_EQ(post(kPath).status, 999);
  EXPECT_EQ(post(kPath).status, 0);
  EXPECT_EQ(post(kPath).body, R"({"RESULT":7})");
  EXPECT_TRUE(refused(8, kPath));
  EXPECT_EQ(ok(kPath)["number"], 1);
  EXPECT_EQ(server.requests(kPath).size(), 6);
  EXPECT_EQ(server.requests().back().headers.at("unique_uuid"), uniqueId);
}

TEST_F(Faults, HeldRequestsBlockNoOthersAndPayOnceWhenReleasedTogether) {
  constexpr int kCount = 40;
  server.fail(kPath, Fault::hold(), test::TestServer::kAlways);
  std::vector<std::future<Response>> replies(kCount);
  for (auto& reply : replies) reply = std::async(std::launch::async, [&] { return post(kPath); });
  while (server.heldCount() < kCount) std::this_thread::yield();
  EXPECT_EQ(ok("/daily_list")["can_reward"], true);

  server.release();
  EXPECT_EQ(std::ranges::count_if(replies,
                                  [](auto& reply) { return Json::parse(reply.get().body)["RESULT"] == kOk; }),
            1);
}

}  // namespace
}  // namespace server
