// The script player, in a story at the far end of tables of 60,000 rows.

#include "story/player/script_player.h"

#include "core/data/user_data.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/scene_data.h"
#include "frame_timing.h"

namespace {

constexpr int kTableRows = 60'000, kStoryRows = 600;
// 60,000 rows at 600 a story make 100 stories, 11,000 to 11,099.
constexpr int kFirstStory = 11'000, kLastStory = kFirstStory + kTableRows / kStoryRows - 1;

game::Story& beginLongStory(test::Player& player) {
  game::Tables& tables = player.enterLobby().record();
  auto& rows = tables.tB_UserData_StoryData1.TB_STORY_DATA1;
  auto& texts = tables.tB_TEXT_STORY1C.TB_TEXT_STORY1;
  rows.clear();
  texts.clear();
  for (int row = 0; row < kTableRows; ++row) {
    // Rows 0 to 599 belong to story 11,000, and rows 59,400 to 59,999 to the last one, with the
    // sequence starting from 1 in each. The comment number equals the row, which is also the idx
    // of its text below.
    rows.push_back({.idx = kFirstStory + row / kStoryRows,
                    .sequence = 1 + row % kStoryRows,
                    .BG = 1012,
                    .actor2 = 3007,
                    .face2 = 1401 + row % 2,
                    .speaker_ballon = 1,
                    .speaker_name = 10007,
                    .comment = row});
    texts.push_back({.idx = row, .jap = "最後まで読まれた物語は、\n夜空にのぼって星になる。"});
  }
  auto& shell = player.the<game::SceneData>();
  shell.lodingCanvas->raise();
  shell.Load_StoryMode(kLastStory, game::SceneData::kFromStoryList, 0, 0, 0);
  player.waitFor("StoryMode");
  return player.settle().the<game::Story>();
}

void StoryStep(benchmark::State& state) {
  test::TestServer server(RESOURCE_DIR);
  test::Player player(server);
  game::Story& story = beginLongStory(player);
  for ([[maybe_unused]] auto _ : state) story.Nextfun();
}
// The fixed count keeps the library from choosing its own and stepping past the story: 599 steps
// for 600 rows. No frame is run between steps, so drawing is not in the figure.
BENCHMARK(StoryStep)->Unit(benchmark::kMillisecond)->Iterations(kStoryRows - 1);

/// By the number of boxes in the list.
void StoryFrame(benchmark::State& state) {
  test::TestServer server(RESOURCE_DIR);
  test::Player player(server);
  game::Story& story = beginLongStory(player);
  while (story.NowSceneNumber < state.range()) story.Nextfun();
  // The stepping above runs no frames, so the first frame after it is the one that timeFrames
  // leaves untimed.
  bench::timeFrames(state, player);
}
// Both arguments must stay below the story's 600 rows for the stepping loop to reach them.
BENCHMARK(StoryFrame)->Apply(bench::inOwnTime)->Iterations(300)->Arg(5)->Arg(500);

}  // namespace
