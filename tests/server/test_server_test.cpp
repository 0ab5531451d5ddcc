#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "server_fixture.h"

namespace server {
namespace {

using test::Fault;
using Faults = ServerTest;

const std::string kPath = "/daily_reward";

/// Whether a plain socket, as another program's, can bind the loopback port, or connect to it.
bool reaches(int port, bool byConnecting) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const auto* raw = reinterpret_cast<const sockaddr*>(&address);
  const bool done =
      (byConnecting ? connect(probe, raw, sizeof address) : bind(probe, raw, sizeof address)) == 0;
  close(probe);
  return done;
}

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

// A stopped server that freed its port could find it taken when it comes back: by another server, or by a
// connection on its way out that is given it, which may even be the client's own, connecting to itself.
TEST(TestServer, RefusesConnectionsWhileStoppedButKeepsItsPort) {
  test::TestServer server{RESOURCE_DIR};  // Unused, so that no closed connection holds the port either.
  const int port = server.port();
  server.stop();
  EXPECT_FALSE(reaches(port, true));
  EXPECT_FALSE(reaches(port, false)) << "another socket could take the port";
  server.start();
  EXPECT_EQ(server.port(), port);
  EXPECT_TRUE(reaches(port, true));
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
