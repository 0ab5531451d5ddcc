#pragma once

#include <benchmark/benchmark.h>

#include "driver_watch.h"
#include "support/journey.h"

namespace bench {

/// For the benchmarks that use what follows: their "Time" is the game's own, on the thread's CPU clock.
inline void inOwnTime(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

/// The seconds of the game's own work for a frame: steps, layout and the building of the draw calls.
inline double runFrame(const test::Player& player) {
  const Seconds start = ownTime();
  engine::world().step(player.frameTime);
  engine::world().draw();
  const Seconds work = ownTime() - start;
  finishFrame();
  return work.count();
}

/// Times each frame, with `change` made before it. A first frame off the clock loads the pictures.
inline void timeFrames(benchmark::State& state, const test::Player& player,
                       const std::function<void()>& change = nullptr) {
  runFrame(player);
  for ([[maybe_unused]] auto _ : state) {
    if (change) change();
    state.SetIterationTime(runFrame(player));
  }
}

}  // namespace bench
