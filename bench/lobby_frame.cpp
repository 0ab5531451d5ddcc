#include "frame_timing.h"

namespace {

void LobbyFrame(benchmark::State& state) {
  test::TestServer server(RESOURCE_DIR);
  test::Player player(server);
  bench::timeFrames(state, player.enterLobby());
}
BENCHMARK(LobbyFrame)->Apply(bench::inOwnTime)->Iterations(600);

/// The opening stands for all clips; every other frame or so decodes a picture.
void VideoFrame(benchmark::State& state) {
  test::TestServer server(RESOURCE_DIR);
  test::Player player(server);
  bench::timeFrames(state, player.launch());
}
BENCHMARK(VideoFrame)->Apply(bench::inOwnTime)->Iterations(240);

}  // namespace
