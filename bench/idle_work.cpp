// What is hidden, scrolled away or unchanged should add nothing to a frame.

#include "frame_timing.h"

namespace {

using namespace engine;

/// An empty world with one canvas, on which a scroll view holds a column of texts.
struct TextList {
  explicit TextList(int count) {
    player.launch("");
    Object& canvas = world().top().createChild("Canvas");
    canvas.add<Canvas>().fitScreen();
    view = canvas.createChild("View");
    view->setSize({600, 1000});
    view->add<Clip>();
    Object& column = view->createChild("Column");
    column.add<VerticalLayout>();
    column.add<SizeFitter>().fitHeight = true;
    view->add<ScrollView>().content = column;
    while (std::ssize(texts) < count) {
      Object& row = column.createChild("Row");
      row.setSize({600, 50});
      texts.push_back(&row.add<Text>());
      texts.back()->setText("最後まで読まれた物語は、星になる。");
    }
  }

  test::TestServer server{RESOURCE_DIR};
  test::Player player{server};
  Ref<Object> view;
  std::vector<Text*> texts;
};

void HiddenTexts(benchmark::State& state) {
  const TextList list(state.range());
  list.view->setActive(false);
  bench::timeFrames(state, list.player);
}
BENCHMARK(HiddenTexts)->Apply(bench::inOwnTime)->Iterations(300)->Arg(0)->Arg(10'000);

/// Twenty rows are in view.
void StillTexts(benchmark::State& state) {
  const TextList list(state.range());
  bench::timeFrames(state, list.player);
}
BENCHMARK(StillTexts)->Apply(bench::inOwnTime)->Iterations(300)->Arg(25)->Arg(1000);

void ChangingTexts(benchmark::State& state) {
  const TextList list(state.range());
  int frame = 0;
  bench::timeFrames(state, list.player, [&] {
    const std::string line = fmt::format("最後まで読まれた物語は、星になる{}", ++frame % 10);
    for (Text* text : list.texts) text->setText(line);
  });
}
BENCHMARK(ChangingTexts)->Apply(bench::inOwnTime)->Iterations(300)->Arg(25);

}  // namespace
