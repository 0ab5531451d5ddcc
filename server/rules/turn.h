#pragma once

#include <random>

#include "server/rulebook.h"
#include "server/service.h"
#include "server/store.h"

namespace server {

struct AmityLevelUp {
  int character;
  int level;
  Items rewards;
};

/// What a request brought the player, for the reply to tell.
struct Outcome {
  Items rewards;
  int userLevelsGained = 0;
  Items userLevelRewards;
  std::vector<AmityLevelUp> amityLevelUps;
};

/// One request of one player. The rules change `player` freely: a refusal throws the changes away.
struct Turn {
  const Rulebook& book;
  Store& store;
  std::mt19937& random;
  Time now;
  Account& account;
  Player& player = account.player;

  int subject = 0;    ///< The id that the request is about.
  int companion = 0;  ///< The character who played, and to whom an amity reward goes.
  Outcome outcome;
};

/// Thrown by a rule to turn the request down.
struct Refusal {
  int result;
};

inline void require(bool condition, Result otherwise) {
  if (!condition) throw Refusal{otherwise};
}

/// The row that a scan found. A request that names none is refused.
template <class Row>
const Row& known(const Row* row) {
  require(row != nullptr, kInvalid);
  return *row;
}

/// What a map of the player holds for `id`, or the starting value.
template <class Value>
Value valueAt(const std::map<int, Value>& map, int id) {
  const auto found = map.find(id);
  return found == map.end() ? Value{} : found->second;
}

/// Never negative.
inline int secondsUntil(const Turn& turn, Time time) {
  return time > turn.now ? static_cast<int>((time - turn.now).count()) : 0;
}

/// One of `rows`, each as likely as its `weight` says; null when none has any weight.
template <class Row>
const Row* drawRow(Turn& turn, const std::vector<const Row*>& rows, int Row::*weight) {
  int total = 0;
  for (const Row* row : rows) total += row->*weight;
  if (total <= 0) return nullptr;
  int lot = std::uniform_int_distribution(0, total - 1)(turn.random);
  for (const Row* row : rows) {
    if ((lot -= row->*weight) < 0) return row;
  }
  return nullptr;
}

}  // namespace server
