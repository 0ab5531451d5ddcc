// Loading a script table against simdjson's bare DOM parse of the same bytes. Both start with a cold parser.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include "core/data/tables/shape.h"
#include "core/data/tables/tables.h"

namespace {

using ScriptRow = game::TB_UserData_StoryDataC::Array;

constexpr std::int64_t kMegabyte = 1'000'000;

std::string scriptTable(std::size_t bytes) {
  std::string text = "[";
  for (int row = 0; text.size() < bytes; ++row) {
    text += '{';
    for (int column = 0; const auto& field : game::shapeOf<ScriptRow>().fields) {
      const std::string number = std::to_string(column++ % 3 == 0 ? 10000 + row : 0);
      const bool isText = field.shape->kind == game::Shape::Kind::Text;
      text += '"' + std::string(field.name) + "\":" + (isText ? "\"clip-" + number + '"' : number) + ',';
    }
    text.back() = '}';
    text += ',';
  }
  text.back() = ']';
  return text;
}

/// A copy as a file reader would hand it over, made off the clock. Freed memory goes back to the system
/// first: otherwise only the small sizes would run on warm pages, which no start of the game does.
std::string freshCopy(benchmark::State& state, const std::string& text) {
  state.PauseTiming();
  malloc_trim(0);
  std::string copy = text;
  state.ResumeTiming();
  return copy;
}

void LoadScriptTable(benchmark::State& state) {
  const std::string text = scriptTable(state.range(0));
  for ([[maybe_unused]] auto _ : state) {
    game::Tables tables;
    game::loadTables(tables, [&](const std::string& path) {
      return path.ends_with("TB_STORY_DATA1") ? freshCopy(state, text) : "[]";
    });
    if (tables.tB_UserData_StoryData1.TB_STORY_DATA1.empty()) state.SkipWithError("the table did not load");
  }
  state.SetComplexityN(state.range(0));
}

void BareDomParse(benchmark::State& state) {
  const std::string text = scriptTable(state.range(0));
  for ([[maybe_unused]] auto _ : state) {
    simdjson::dom::parser parser;
    const std::string copy = freshCopy(state, text);
    if (parser.parse(copy).error()) state.SkipWithError("the table did not parse");
  }
}

BENCHMARK(LoadScriptTable)
    ->Arg(3 * kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Arg(30 * kMegabyte)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BareDomParse)->Arg(30 * kMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
