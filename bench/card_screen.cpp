// The card screen with a collection far larger than the starter content's.

#include "lobby/cards/card_screen.h"
#include "core/data/user_data.h"
#include "frame_timing.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFirstMadeUpCard = 100'000;

/// Works in a copy of the resource tree, in which each made-up card has a picture of its own.
class MadeUpPictures {
 public:
  explicit MadeUpPictures(int count) {
    fs::copy(RESOURCE_DIR, folder_.path() / RESOURCE_DIR, fs::copy_options::recursive);
    fs::current_path(folder_.path());
    const fs::path cards = fs::path(RESOURCE_DIR) / "PatchRes/card";
    for (int i = 0; i < count; ++i) {
      fs::copy(cards / "5001.png", cards / fmt::format("{}.png", kFirstMadeUpCard + i));
    }
  }
  ~MadeUpPictures() { fs::current_path(home_); }

 private:
  fs::path home_ = fs::current_path();
  test::TemporaryFolder folder_;
};

/// A player on the card screen who owns so many cards.
struct Collector {
  explicit Collector(int count) : pictures(count) {
    player.enterLobby([](server::Player& account) { account.cards.clear(); });
    game::UserData& record = player.record();
    game::UserData_Card& owned = record.userData_Card;
    for (int card = kFirstMadeUpCard; card < kFirstMadeUpCard + count; ++card) {
      record.tB_CARD_LISTC.TB_CARD_LIST.push_back({.idx = card, .rarity = 1 + card % 4, .level_max = 3});
      for (auto* column : {&owned.idx, &owned.Cardidx}) column->push_back(card);
      for (auto* column : {&owned.CardCount, &owned.CardLevel}) column->push_back(1 + card % 3);
      owned.CardGet.push_back(true);
    }
    player.tap("CardButton").waitFor("CardCanvas");
    player.settle();
  }

  MadeUpPictures pictures;
  test::TestServer server{RESOURCE_DIR};
  test::Player player{server};
};

/// From the loading of the scene to the frame that shows the pictures decoded beside the first.
void BuildCardScreen(benchmark::State& state) {
  Collector collector(state.range(0));
  for ([[maybe_unused]] auto _ : state) {
    collector.player.the<game::Canvas_Card>().clearData();
    engine::releaseUnusedResources();
    collector.player.frames(2);
    engine::loadSceneAdditive("Scene_Load_Card");
    state.SetIterationTime(bench::runFrame(collector.player) + bench::runFrame(collector.player));
  }
}
BENCHMARK(BuildCardScreen)->Arg(500)->Apply(bench::inOwnTime)->Iterations(10);

/// Down the list at a reading pace, and from the top again at its end.
void ScrollCardScreen(benchmark::State& state) {
  constexpr float kUnitsAFrame = 10;
  Collector collector(state.range(0));
  engine::ScrollView& list = *collector.player.find("CardList")->get<engine::ScrollView>();
  for ([[maybe_unused]] auto _ : state) {
    const float wanted = list.offset() + kUnitsAFrame;
    list.setOffset(wanted);
    state.SetIterationTime(bench::runFrame(collector.player));
    if (list.offset() < wanted) list.scrollToStart();
  }
}
BENCHMARK(ScrollCardScreen)->Arg(40)->Arg(500)->Apply(bench::inOwnTime)->Iterations(600);

}  // namespace
