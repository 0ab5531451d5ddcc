// What shows only over a stretch of play: the longest frame, and memory that is not given back.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "core/data/user_data.h"
#include "driver_watch.h"
#include "support/journey.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// A player whose frames are drawn and timed.
class Viewer : public test::Player {
 public:
  struct Frame {
    double milliseconds;
    std::string after;
  };

  using Player::Player;

  /// Taps, waits for the curtain and the replies, and looks for a moment.
  Viewer& visit(std::string_view control) {
    lastTapped_ = control;
    tap(control);
    settle().wait(0.5f);
    return *this;
  }

  std::function<void(Frame)> onOpenFrame;  ///< Told of each frame outside the curtain.

 private:
  void step() override {
    const Seconds start = ownTime();
    Player::step();
    engine::world().draw();
    const Seconds work = ownTime() - start;
    finishFrame();
    if (onOpenFrame && !shows("SceneLodingCanvas")) onOpenFrame({work / 1ms, lastTapped_});
  }

  std::string lastTapped_;
};

/// From the lobby back to it: ten screen switches and a battle that is won in auto mode.
void playRound(Viewer& player) {
  for (const char* control : {"StoryButton", "CardButton", "MarketButton", "HomeButton", "AlbumButton",
                              "MainCanvas/BackButton", "CostumeButton", "MainCanvas/BackButton",
                              "MissionButton", "Area1", "Func_BattlePopup/Start", "Explain"}) {
    player.visit(control);
  }
  player.visit("Auto").visit("BattleReward/Ok").visit("MainCanvas/BackButton");
}

constexpr float kBattlePatience = 90;

void LongestFrame(benchmark::State& state) {
  constexpr double kBudget = 8;
  test::TestServer server(RESOURCE_DIR);
  Viewer player(server);
  player.patience = kBattlePatience;
  player.enterLobby();

  std::vector<Viewer::Frame> frames;
  player.onOpenFrame = [&](Viewer::Frame frame) { frames.push_back(std::move(frame)); };
  for ([[maybe_unused]] auto _ : state) {
    for (const char* page : {"OptionButton", "UserInfoButton", "InformationButton"}) {
      player.visit(page).visit("ClosePage");
    }
    for (const char* page : {"NoticeButton", "MailButton", "FavourButton"}) player.visit(page).visit("Close");
    player.visit("TalkButton");
    playRound(player);
  }

  std::ranges::sort(frames, std::greater(), &Viewer::Frame::milliseconds);
  std::string late;
  for (const auto& [milliseconds, after] : frames) {
    if (milliseconds > kBudget) late += fmt::format(" {}:{:.0f}", after, milliseconds);
  }
  state.SetLabel(late.empty() ? "" : "over 8 ms:" + late);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["longest_ms"] = frames.front().milliseconds;
  state.counters["p99_ms"] = frames[frames.size() / 100].milliseconds;
}
BENCHMARK(LongestFrame)->Unit(benchmark::kSecond)->Iterations(1);

int countObjects(const engine::Object& root) {
  int count = 1;
  for (const auto& child : root.childList()) count += countObjects(*child);
  return count;
}

void takeStock(benchmark::State& state, const std::string& when) {
  const struct mallinfo2 heap = mallinfo2();
  state.counters["heap_MB_" + when] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
  state.counters["resident_MB_" + when] = statusMegabytes(getpid(), "VmRSS");
  state.counters["objects_" + when] = countObjects(engine::world().top());
  state.counters["textures_" + when] = liveTextures();
}

/// The account is put back after each round, so that every round does the same. Every step is drawn, as in
/// play: drawn now and then, the hits and the numbers would be caught at other moments in each round, and
/// their frames decoded and their glyphs made over many rounds.
void TwentyRounds(benchmark::State& state) {
  constexpr float kEffectsGone = 6;
  test::TestServer server(RESOURCE_DIR);
  Viewer player(server);
  player.patience = kBattlePatience;
  player.frameTime = 1.f / 20;
  player.enterLobby([](server::Player& account) { account.nextBubble = test::TestServer::kStartTime + 24h; });

  const server::Player fresh = server.player();
  for (int round = 0; state.KeepRunning();) {
    playRound(player);
    player.wait(kEffectsGone);
    server.editPlayer([&](server::Player& account) { account = fresh; });
    player.record().setBattleChapLevelOpen(1, false);
    server.clearRequests();
    if (round++ == 0) takeStock(state, "first");
  }
  takeStock(state, "last");
}
BENCHMARK(TwentyRounds)->Unit(benchmark::kSecond)->Iterations(20);

}  // namespace
}  // namespace bench
