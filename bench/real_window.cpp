// The real program against the bare one, each in a 540x960 window of the X display that bench/run provides.
// The figures in six states are talvorine-rounds's.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "process.h"
#include "support/journey.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// The pictures are those that talvorine-rounds drew at this size; bench/run runs it first.
const std::vector<std::string> kBare{"./talvorine-bare",
                                     "540x960",
                                     "bench/bare-backdrop-540x960.png",
                                     "bench/bare-figure-540x960.png",
                                     "0",
                                     "0"};

/// A server and a data folder with which the game logs in to a lobby with nothing but the notices over it.
struct ReturningPlayer {
  ReturningPlayer() { player.enterTitle().close(); }

  std::vector<std::string> command() {
    return {"./talvorine", "--server", server.url(), "--data-dir", player.device().dataFolder()};
  }

  test::TestServer server{RESOURCE_DIR};
  test::Player player{server};
};

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void compare(benchmark::State& state, const std::string& figure, double game, double bare) {
  state.counters[figure + "_game"] = game;
  state.counters[figure + "_bare"] = bare;
  state.counters[figure + "_ratio"] = game / bare;
}

double millisecondsToFirstFrame(const std::vector<std::string>& command) {
  const Seconds start = readClock(CLOCK_MONOTONIC);
  WindowedProgram program(command);
  program.awaitFrames();
  return (readClock(CLOCK_MONOTONIC) - start) / 1ms;
}

void StartToFirstFrame(benchmark::State& state) {
  ReturningPlayer returning;
  std::vector<double> game, bare;
  if (!std::filesystem::exists(kBare[2]) || !std::filesystem::exists(kBare[3])) {
    state.SkipWithError("No pictures for the bare program: run bench/run");
  }
  for ([[maybe_unused]] auto _ : state) {
    game.push_back(millisecondsToFirstFrame(returning.command()));
    bare.push_back(millisecondsToFirstFrame(kBare));
  }
  if (!game.empty()) compare(state, "ms", median(game), median(bare));
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kSecond)->Iterations(11);

}  // namespace
}  // namespace bench
