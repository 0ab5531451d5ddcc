/*
 * Runs the server as a separate process to check what cannot be seen from inside the test: its
 * exit code, its first line of output and what is left on disk after a kill. Program starts it and
 * waits for that first line, which carries either the port or the error. The purchases go over
 * HTTP, and the result is read back by opening the store after the process has ended.
 */
#include <fcntl.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <future>

#include "server/http.h"
#include "server/starter.h"
#include "server/store.h"
#include "server_fixture.h"
#include "support/temporary_folder.h"

namespace server {
namespace {

using testing::HasSubstr;

/// talvorine-server itself, as a child process that has started up or given up.
class Program {
 public:
  Program(const std::filesystem::path& dataDir, int port) {
    int ends[2];
    // Both ends close in the child when it executes the server; the copies made by adddup2 lack
    // the flag and stay open as its output streams.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
      posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const std::string portText = std::to_string(port);
    const char* arguments[]{SERVER_PROGRAM, "--port",        portText.c_str(),
                            "--data-dir",   dataDir.c_str(), nullptr};
    const int error =
        posix_spawn(&id_, SERVER_PROGRAM, &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end, a child that died silently would never bring the read below
    // to an end of file.
    close(ends[1]);
    output_ = ends[0];
    if (error != 0) throw std::runtime_error("cannot start " SERVER_PROGRAM);
    for (char letter; read(output_, &letter, 1) == 1 && letter != '\n';) firstLine += letter;
  }
  Program(const Program&) = delete;
  ~Program() {
    if (id_ != 0) kill();
    close(output_);
  }

  /// From "Listening on http://127.0.0.1:PORT/...".
  int port() const { return std::stoi(firstLine.substr(firstLine.rfind(':') + 1)); }
  /// Waits for the end. -1 if a signal brought it about.
  int exitCode() {
    int status = 0;
    // Clearing id_ marks the child as waited for, so the destructor does not signal a number the
    // system may have given to another process.
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // SIGKILL cannot be caught, so the server gets no chance to finish its work. Returning only
  // after the wait means it is gone by then.
  void kill() {
    ::kill(id_, SIGKILL);
    exitCode();
  }

  std::string firstLine;

 private:
  pid_t id_ = 0;
  int output_ = -1;
};

/// Whether the server said that the purchase was made.
bool buyTenDraws(int port, const Account& account) {
  const auto reply = httplib::Client("127.0.0.1", port)
                         .Post(std::string(kBasePath) + "/market/marketbuygoods",
                               {{"unique_uuid", account.uniqueId}, {"Cookie", "session=" + account.session}},
                               httplib::Params{{"in_goods_id", "3"}, {"in_count", "10"}});
  return reply && reply->body.find(R"("RESULT":0)") != std::string::npos;
}

TEST(ServerProgram, APortInUseIsAClearFailure) {
  const test::TemporaryFolder data;
  // Port 0 lets the system pick a free port, which is then read from the first line.
  const Program first(data.path(), 0);
  Program second(data.path(), first.port());
  ASSERT_THAT(second.firstLine, HasSubstr(std::to_string(first.port()) + ": is the port in use?"));
  EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
}

// Where a kill lands is a matter of chance, but what must hold afterwards is not.
TEST(ServerProgram, AKillLeavesEachPurchaseWholeOrUndone) {
  constexpr int kRounds = 5, kPurse = 100'000'000, kDraws = 10, kPrice = 200;
  // Writing to a connection whose server was just killed could otherwise end the test process.
  std::signal(SIGPIPE, SIG_IGN);
  const test::TemporaryFolder data;
  Account account{
      .deviceId = "device", .uniqueId = "unique", .session = "session", .player = {.ther = kPurse}};
  Store(data.path()).save(account);

  int bought = 0;
  for (int round = 0; round < kRounds; ++round) {
    Program program(data.path(), 0);
    ASSERT_TRUE(buyTenDraws(program.port(), account));
    // Without std::launch::async the loop might not start until get(), after the kill. It ends by
    // itself once the server no longer answers.
    auto shopper = std::async(std::launch::async, [&, port = program.port()] {
      int purchases = 0;
      while (buyTenDraws(port, account)) ++purchases;
      return purchases;
    });
    std::this_thread::sleep_for(round * 7ms);
    program.kill();
    // The 1 is the purchase made before the shopper started.
    const int confirmed = bought + 1 + shopper.get();

    const Player player = Store(data.path()).findByDevice(account.deviceId).value().player;
    int copies = 0;
    for (const auto& [number, card] : player.cards) copies += card.count;
    // Derived from the money alone, then held against cards and jewels: three purchases must mean
    // 600 ther, 30 copies and jewels for 30 draws.
    bought = (kPurse - player.ther) / kPrice;
    // The last purchase may have been stored without its reply getting out.
    EXPECT_THAT(bought, testing::AnyOf(confirmed, confirmed + 1));
    EXPECT_EQ(std::tuple(kPurse - player.ther, copies, player.mp),
              std::tuple(bought * kPrice, bought * kDraws, bought * kDraws * starter::kJewelsPerDraw));
  }
}

}  // namespace
}  // namespace server
