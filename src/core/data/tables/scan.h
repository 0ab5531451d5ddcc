#pragma once

#include <string>
#include <vector>

// Linear scans over a table's rows. A row that is not there is a null pointer:
//
//     const auto* card = rowByIdx(tables.tB_CARD_LISTC.TB_CARD_LIST, number);
//     const auto* area = firstMatch(tables.tB_MAPC.TB_MAP, [&](auto& row) { return row.stage == stage; });

namespace game {

template <class Row, class Test>
const Row* firstMatch(const std::vector<Row>& rows, Test matches) {
  for (const Row& row : rows) {
    if (matches(row)) return &row;
  }
  return nullptr;
}

template <class Row, class Test>
const Row* lastMatch(const std::vector<Row>& rows, Test matches) {
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (matches(*row)) return &*row;
  }
  return nullptr;
}

/// The matching rows, in table order.
template <class Row, class Test>
std::vector<const Row*> allMatches(const std::vector<Row>& rows, Test matches) {
  std::vector<const Row*> found;
  for (const Row& row : rows) {
    if (matches(row)) found.push_back(&row);
  }
  return found;
}

/// The first row whose `idx` column holds `idx`.
template <class Row>
const Row* rowByIdx(const std::vector<Row>& rows, int idx) {
  return firstMatch(rows, [idx](const Row& row) { return row.idx == idx; });
}

/// The text `id` of a text table (interface, story or lobby talk).
template <class Row>
const std::string* textById(const std::vector<Row>& rows, int id) {
  const Row* row = rowByIdx(rows, id);
  return row ? &row->jap : nullptr;
}

}  // namespace game
