/*
 * Loads the tables of GAME_TABLES one by one: it reads the resource, decodes it into the table's
 * vector and notes a problem if no rows result. One decoder serves them all, so its buffers are
 * reused.
 */
#include "core/data/tables/tables.h"

#include <string_view>

#include "core/data/tables/json_decoder.h"

namespace game {

Tables::Tables() = default;
Tables::Tables(const Tables&) = default;
Tables::Tables(Tables&&) noexcept = default;
Tables& Tables::operator=(const Tables&) = default;
Tables& Tables::operator=(Tables&&) noexcept = default;
Tables::~Tables() = default;

namespace {

constexpr char kTableFolder[] = "PatchRes/Json/";

/// The name under which an empty table is logged: its field's, with one exception.
std::string logName(const std::string& key, const std::string& field) {
  return key == "special_daily_event_list_table" ? key : field;
}

template <class Row>
std::optional<TableProblem> loadTable(const std::string& key, const std::string& field,
                                      std::vector<Row>& rows, const ReadResource& read,
                                      JsonDecoder& decoder) {
  using enum TableProblem::Kind;
  // The decoder appends to a list, so rows from an earlier load would otherwise stay in front of
  // the new ones.
  rows.clear();
  const std::string path = kTableFolder + key;
  std::optional<std::string> text = read(path);
  if (!text) return TableProblem{Missing, path + ": the table is missing"};
  if (const auto error = decoder.decode(std::move(*text), rows)) {
    // A rejected text may have left some rows behind; a table is kept whole or not at all.
    rows.clear();
    return TableProblem{Malformed, path + ": " + *error};
  }
  if (rows.empty()) return TableProblem{Empty, logName(key, field) + " json err"};
  return std::nullopt;
}

}  // namespace

std::vector<TableProblem> loadTables(Tables& tables, const ReadResource& read) {
  std::vector<TableProblem> problems;
  JsonDecoder decoder;
  const auto load = [&](const char* key, const char* field, auto& rows) {
    if (auto problem = loadTable(key, field, rows, read, decoder)) problems.push_back(*problem);
  };
// X(TB_MAP, TB_MAPC, tB_MAPC) becomes load("TB_MAP", "tB_MAPC", tables.tB_MAPC.TB_MAP).
#define X(key, Wrapper, field) load(#key, #field, tables.field.key);
  GAME_TABLES(X)
#undef X
  return problems;
}

}  // namespace game
