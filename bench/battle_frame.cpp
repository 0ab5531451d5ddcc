#include "frame_timing.h"
#include "missions/battle/battle.h"

namespace {

/// Twenty seconds in auto mode, with deals, hits and wounds, against a monster that outlasts them.
void BattleFrame(benchmark::State& state) {
  test::TestServer server(RESOURCE_DIR);
  test::Player player(server);
  player.enterLobby()
      .tap("MissionButton")
      .tap("Area1")
      .tap("Func_BattlePopup/Start")
      .tap("Explain")
      .tap("Auto");
  player.the<game::BattleMode>().monsterHp = 1'000'000;
  bench::timeFrames(state, player);
}
BENCHMARK(BattleFrame)->Apply(bench::inOwnTime)->Iterations(1200);

}  // namespace
