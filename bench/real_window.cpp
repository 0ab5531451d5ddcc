// The real program against the bare one, each in a 540x960 window of the X display that bench/run provides.

#include <benchmark/benchmark.h>

#include "process.h"
#include "support/journey.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kBare{"./talvorine-bare", RESOURCE_DIR "/PatchRes/BackGrounds/1039.png",
                                     RESOURCE_DIR "/PatchRes/Characters/1302.png"};

/// A server and a data folder with which the game logs in to a lobby with nothing but the notices over it.
struct ReturningPlayer {
  ReturningPlayer() { player.enterTitle().close(); }

  std::vector<std::string> command() {
    return {"./talvorine", "--server", server.url(), "--data-dir", player.device().dataFolder()};
  }

  test::TestServer server{RESOURCE_DIR};
  test::Player player{server};
};

/// Clicks where the notices have their close button. That also skips the opening and taps the title.
void click() {
  if (std::system("xdotool search --name '^Talvorine$' mousemove --window %1 270 903 click 1") != 0) {
    throw std::runtime_error("Cannot click");
  }
}

void enterLobby(WindowedProgram& game, const test::TestServer& server) {
  for (game.runFor(1s); server.requests("/user/devicelogin").empty(); game.runFor(1s)) click();
  game.runFor(5s);
  click();
}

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
  for ([[maybe_unused]] auto _ : state) {
    game.push_back(millisecondsToFirstFrame(returning.command()));
    bare.push_back(millisecondsToFirstFrame(kBare));
  }
  compare(state, "ms", median(game), median(bare));
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kSecond)->Iterations(11);

struct Appetite {
  double framesASecond, cpuMillisecondsAFrame, peakMegabytes;
};

/// CPU time is counted by the frame, so that a program gains nothing by falling behind.
Appetite watch(WindowedProgram& program) {
  constexpr Seconds kWarmUp = 2s, kWatched = 10s;
  program.runFor(kWarmUp);
  const Seconds before = program.cpuTime();
  const int frames = program.runFor(kWatched);
  return {frames / kWatched.count(), (program.cpuTime() - before) / 1ms / frames, program.megabytes("VmHWM")};
}

void LobbyInAWindow(benchmark::State& state) {
  ReturningPlayer returning;
  Appetite game{}, bare{};
  for ([[maybe_unused]] auto _ : state) {
    std::optional<WindowedProgram> program(returning.command());
    enterLobby(*program, returning.server);
    game = watch(*program);
    bare = watch(program.emplace(kBare));
  }
  compare(state, "fps", game.framesASecond, bare.framesASecond);
  compare(state, "cpu_ms", game.cpuMillisecondsAFrame, bare.cpuMillisecondsAFrame);
  compare(state, "peak_MB", game.peakMegabytes, bare.peakMegabytes);
}
BENCHMARK(LobbyInAWindow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace bench
