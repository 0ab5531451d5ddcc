/*
 * Flattens the typed tables into rows of text by column name, and checks through one label that
 * the font can draw a text.
 */
#include "content/content_test.h"

namespace game {
namespace {

// An unset number and an unset text both become "", so checks can skip them alike.
std::string cell(int number) { return number == 0 ? "" : std::to_string(number); }
std::string cell(const std::string& text) { return text; }

}  // namespace

std::map<std::string, std::vector<Content::Row>> Content::tablesByKey() const {
  std::map<std::string, std::vector<Row>> all;
  const auto add = [&all](const char* key, const auto& rows) {
    for (const auto& row : rows) {
      // The entry is created per row, so a table without rows is absent from the map.
      Row& cells = all[key].emplace_back();
      row.eachField(row, [&cells](const char* column, const auto& value) { cells[column] = cell(value); });
    }
  };
#define X(key, Wrapper, field) add(#key, tables.field.key);
  GAME_TABLES(X)
#undef X
  return all;
}

void Content::expectGlyphs(const std::string& text) {
  label_.setText(text);
  EXPECT_TRUE(label_.hasAllGlyphs()) << text;
}

}  // namespace game
