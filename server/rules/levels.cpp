/*
 * Raises the user level and the amity of characters, and answers which characters may be used.
 * Both kinds of points climb through one routine that uses them up level by level; each level
 * reached then gives its reward and is noted in the outcome. The user level in turn decides which
 * home characters have joined.
 */
#include "server/rules/rules.h"

namespace server {
namespace {

/// `kind` in `TB_LEVELUP_AMITY` and `TB_LEVELUP_DIRECTION`.
enum Curve : int { kUserCurve = 0, kAmityCurve = 1 };

constexpr int kFirstHomeCharacter = 1004;
constexpr int kLastHomeCharacter = 1013;

bool isHomeCharacter(const CharacterRow& row) {
  return kFirstHomeCharacter <= row.idx && row.idx <= kLastHomeCharacter;
}

/// Adds the points and returns the levels that they reach, lowest first. The last level collects none.
std::vector<int> climb(const Rulebook& book, Curve curve, Progress& progress, int points) {
  const auto step = [&](int level) {
    return firstMatch(book.levelCurves, [&](auto& row) { return row.kind == curve && row.level == level; });
  };
  std::vector<int> reached;
  progress.points += points;
  // A level's own row says how many points it takes to leave it, and a row for the next level must
  // exist. If levels 1 and 2 need 10 and 30, then 45 points from level 1 reach level 3, with 5
  // left over if there is a level 4.
  while (step(progress.level + 1)) {
    const int needed = known(step(progress.level)).amity;
    if (progress.points < needed) return reached;
    progress.points -= needed;
    reached.push_back(++progress.level);
  }
  progress.points = 0;
  return reached;
}

// A level without a row gives nothing, but the callers still report it, with no items.
Items giveLevelReward(Turn& turn, Curve curve, int target, int level) {
  const auto* row = firstMatch(turn.book.levelUps, [&](auto& row) {
    return row.kind == curve && row.target == target && row.level == level;
  });
  Items items = row ? rollReward(turn, row->reward_id) : Items{};
  give(turn, items);
  return items;
}

}  // namespace

void gainExperience(Turn& turn, int points) {
  Outcome& outcome = turn.outcome;
  // The climb is complete and stored before the first reward is given. A reward that holds more
  // experience thus climbs on from the new level in a call of its own.
  for (const int level : climb(turn.book, kUserCurve, turn.player.user, points)) {
    const Items items = giveLevelReward(turn, kUserCurve, 0, level);
    outcome.userLevelRewards.insert(outcome.userLevelRewards.end(), items.begin(), items.end());
    ++outcome.userLevelsGained;
  }
}

void gainAmity(Turn& turn, int character, int points) {
  for (const int level : climb(turn.book, kAmityCurve, turn.player.amity[character], points)) {
    const Items items = giveLevelReward(turn, kAmityCurve, character, level);
    turn.outcome.amityLevelUps.push_back({character, level, items});
  }
}

int amityLevel(const Player& player, int character) { return valueAt(player.amity, character).level; }

std::vector<const CharacterRow*> homeCharacters(const Rulebook& book) {
  return allMatches(book.characters, isHomeCharacter);
}

// A character outside the home range is treated just like one that the table lacks.
const CharacterRow& homeCharacter(const Rulebook& book, int character) {
  return known(
      firstMatch(book.characters, [&](auto& row) { return row.idx == character && isHomeCharacter(row); }));
}

bool hasJoined(const Turn& turn, int character) {
  return turn.player.user.level >= homeCharacter(turn.book, character).open_level;
}

// The companion is set for this turn. Battles and episodes also store their character, because
// their rewards come with a later request.
void takeAlong(Turn& turn, int character) {
  require(hasJoined(turn, character), kLocked);
  turn.companion = character;
}

void chooseFavourite(Turn& turn, int character) {
  turn.player.favourite = homeCharacter(turn.book, character).idx;
}

}  // namespace server
