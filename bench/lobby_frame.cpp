#include <benchmark/benchmark.h>

#include "platform/gpu.h"
#include "support/journey.h"

namespace {

/// The game's own work for one frame of the lobby: steps, layout and the building of the draw calls.
void LobbyFrame(benchmark::State& state) {
  test::TestServer server(RESOURCE_DIR);
  test::Player player(server);
  player.enterLobby();
  engine::World& world = engine::world();
  for (auto _ : state) {
    world.step(player.frameTime);
    world.draw();
    state.PauseTiming();
    world.host().gpu.present();
    state.ResumeTiming();
  }
}
BENCHMARK(LobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
