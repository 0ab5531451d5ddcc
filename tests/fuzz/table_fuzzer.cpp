#include <cstdint>
#include <cstdlib>

#include "core/data/tables/date_time.h"
#include "core/data/tables/tables.h"

/// Loads the input as every one of the tables, and reads the dates that it gives the events.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::Tables tables;
  const auto problems =
      loadTables(tables, [&](const std::string&) { return std::string(data, data + size); });
  game::firstRunning(tables.f_Special_Event_List_TableC.F_special_event_list_table, game::DateTime());

  // Each table either has rows or is reported, never both.
  std::size_t emptyTables = 0;
#define X(key, Wrapper, field) emptyTables += tables.field.key.empty();
  GAME_TABLES(X)
#undef X
  if (emptyTables != problems.size()) std::abort();
  return 0;
}
