#include "frame_timing.h"

namespace {

void LobbyFrame(benchmark::State& state) {
  test::TestServer server(RESOURCE_DIR);
  test::Player player(server);
  bench::timeFrames(state, player.enterLobby());
}
BENCHMARK(LobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
