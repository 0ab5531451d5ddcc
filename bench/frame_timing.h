#pragma once

#include <benchmark/benchmark.h>

#include "platform/gpu.h"
#include "support/journey.h"

namespace bench {

/// Times the game's own work for each frame from here on: steps, layout and the building of the draw calls.
inline void timeFrames(benchmark::State& state, const test::Player& player) {
  engine::World& world = engine::world();
  for (auto _ : state) {
    world.step(player.frameTime);
    world.draw();
    state.PauseTiming();
    world.host().gpu.present();
    state.ResumeTiming();
  }
}

}  // namespace bench
