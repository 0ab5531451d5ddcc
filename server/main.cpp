/*
 * Runs the game's server as a command-line program on the loopback interface until a signal ends
 * it. The options start from defaults, the command line overrides some of them, and a Service
 * answers the requests that an HttpListener hands it. Exceptions that reach main become a message
 * and a failing exit status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <random>

#include "server/http.h"
#include "server/service.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultPort = 8006;

server::Time wallTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Adding the offset makes days turn at local midnight: 23:30 UTC at +3600 seconds counts as
  // 00:30 of the next day.
  return server::Time(std::chrono::seconds(now + local.tm_gmtoff));
}

fs::path defaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  return (dataHome && *dataHome ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share") /
         "talvorine-server";
}

void serveUntilSignalled(const server::Options& options, int port) {
  // Blocked before any thread exists, so that every thread leaves them to the wait below.
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  server::Service service(options);
  const server::HttpListener listener(
      port, [&](const server::Request& request) { return service.handle(request); });
  fmt::print("Listening on {}\n", listener.url());
  std::fflush(stdout);
  int received = 0;
  // Returning, rather than dying by the signal, runs the destructors: the listener goes first, as
  // its handler uses the service.
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  // Found beside the executable, so the working directory does not matter.
  server::Options options{.resourceDir = fs::read_symlink("/proc/self/exe").parent_path() / "resources",
                          .dataDir = defaultDataDir(),
                          .clock = wallTime,
                          .seed = std::random_device()()};
  int port = kDefaultPort;

  CLI::App app("A local stand-in for Talvorine's game server. Listens on 127.0.0.1 only.");
  app.option_defaults()->always_capture_default();
  app.add_option("--port", port, "Port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", options.dataDir, "Folder in which the accounts are kept");
  app.add_option("--resources", options.resourceDir, "The game's resource tree");
  CLI11_PARSE(app, argc, argv);

  serveUntilSignalled(options, port);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "talvorine-server: {}\n", error.what());
  return EXIT_FAILURE;
}
