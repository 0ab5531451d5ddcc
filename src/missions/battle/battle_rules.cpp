/*
 * Works out the numbers of a battle from the tables, the party and dice that the caller passes in.
 * The first functions look up what a stage holds, the next add up the player's side, and the last
 * settle a hand, a blow and the digits that show it. Nothing is kept between calls, so fixed dice
 * give fixed results. Sums are taken in 64 bits and brought back to an int by asFigure.
 */
#include "missions/battle/battle_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "core/data/tables/scan.h"

namespace game {
namespace {

constexpr int kFirstNightLevel = 25;
constexpr int kDayAreas = 8;

constexpr int kPowerPerAmityLevel = 50;
constexpr int kBaseHitPoints = 1000;
constexpr int kHitPointsPerLevel = 100;

constexpr float kPercent = 0.01f;
constexpr int kLargestNumber = 99999;

/// The rows of one group, in a table that is ordered by that column: the scan ends at the first later group.
template <class Row>
std::vector<const Row*> rowsOfGroup(const std::vector<Row>& rows, int Row::*column, int group) {
  std::vector<const Row*> found;
  for (const Row& row : rows) {
    // This relies on the order of the rows: with groups 1, 2, 2, 3, a search for 2 stops at the 3.
    // A row out of order after that point would be missed.
    if (row.*column > group) break;
    if (row.*column == group) found.push_back(&row);
  }
  return found;
}

}  // namespace

const TB_MAPC::Array* mapRowOf(const Tables& tables, int area) {
  return firstMatch(tables.tB_MAPC.TB_MAP, [area](const auto& row) { return row.stage == area; });
}

// The pointers lead into the tables themselves, so they hold only as long as those rows stay in
// place.
std::vector<const BattleMonsterData*> monstersOf(const Tables& tables, int area) {
  return rowsOfGroup(tables.tB_MONSTER_BATTLEC.TB_MONSTER_BATTLE, &TB_MONSTER_BATTLEC::Array::area, area);
}

const MonsterStats* statsOf(const Tables& tables, int area, int level) {
  return firstMatch(tables.tB_STAT_BATTLEC.TB_STAT_BATTLE,
                    [=](const auto& row) { return row.stage == area && row.level == level; });
}

bool canBeFought(const Tables& tables, int area, int level) {
  return !monstersOf(tables, area).empty() && statsOf(tables, area, level);
}

std::vector<int> monsterLines(const Tables& tables, int textSet) {
  std::vector<int> lines;
  const auto& rows = tables.tB_BATTLE_DIRTEXTC.TB_BATTLE_DIRTEXT;
  for (const auto* row : rowsOfGroup(rows, &TB_BATTLE_DIRTEXTC::Array::text_set_id, textSet)) {
    lines.push_back(row->text);
  }
  return lines;
}

// Area 10 at level 25 gives 2, while at level 24 an area is returned as it is.
int daytimeArea(int area, int level) { return level < kFirstNightLevel ? area : area - kDayAreas; }

std::vector<int> stageTips(const Tables& tables, int area, int level) {
  std::vector<int> tips;
  const auto& rows = tables.tB_MAP_INFOC.TB_MAP_INFO;
  for (const auto* row : rowsOfGroup(rows, &TB_MAP_INFOC::Array::area, daytimeArea(area, level))) {
    // Both ends of the range count. Ranges may overlap, so a level can have several tips.
    if (row->level_min <= level && level <= row->level_max) tips.push_back(row->info);
  }
  return tips;
}

bool isBonusDay(int slot, int weekday) {
  // The slot is checked first, as it then serves as an index.
  return characterInSlot(slot) && kHomeCharacters[slot].weekday == weekday;
}

int asFigure(std::int64_t sum) {
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The teammate's level is added on top of its share as an open slot. With open levels 3 and 4, the
// second being the teammate's, the sum is 3 + 4 + 4 = 11, or 550 power; on its bonus day it is 3 +
// 4 + 8 = 15, or 750. The damage of the cards comes on top.
int powerOf(const Party& party) {
  std::int64_t levels = 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::int64_t level = party.amity[slot];
    if (isSlotOpen(slot, party.userLevel)) levels += level;
    if (slot == party.teammate) levels += level * (isBonusDay(slot, party.weekday) ? 2 : 1);
  }
  std::int64_t power = levels * kPowerPerAmityLevel;
  for (const UserCard& card : party.cards) power += card.dmg;
  return asFigure(power);
}

int hitPointsOf(const Party& party) {
  std::int64_t hitPoints = kBaseHitPoints + std::int64_t{kHitPointsPerLevel} * party.userLevel;
  for (const UserCard& card : party.cards) hitPoints += card.hp;
  return asFigure(hitPoints);
}

std::vector<int> dealHand(int deckSize, const Dice& dice) {
  std::vector<int> positions(deckSize);
  std::iota(positions.begin(), positions.end(), 0);
  const int count = std::min(deckSize, kHandSize);
  // A shuffle that stops once the hand is full: each step swaps in one of the positions not yet
  // drawn, so none comes twice. With five cards and rolls of 3, 0 and 1, the hand is 3, 1, 0. An
  // empty deck rolls nothing.
  for (int i = 0; i < count; ++i) std::swap(positions[i], positions[i + dice(deckSize - i)]);
  positions.resize(count);
  return positions;
}

CardPlay playCard(int kind, float percent, const Matchup& matchup, const Dice& dice) {
  const auto shareOf = [percent](int whole) { return static_cast<float>(whole) * percent * kPercent; };
  // Truncated wide: the largest power overflows an int.
  const auto truncated = [](float value) { return static_cast<std::int64_t>(value); };
  // Bound by position, so the names must follow the order of Matchup's members.
  const auto [power, maxHitPoints, defence] = matchup;
  switch (kind) {
    case kPowerCard:
      // With power 1000, 20 percent and defence 300, the hit is 1000 + 200 - 300 = 900.
      return {.hit = asFigure(truncated(shareOf(power) + static_cast<float>(power)) - defence)};
    case kCriticalCard: {
      // The percentage is the chance here: at 30, the rolls 0 to 29 double the power. The defence
      // comes off after the doubling, so power 1000 against 300 hits for 1700 or 700.
      const bool critical = dice(100) < static_cast<int>(percent);
      return {.hit = asFigure(std::int64_t{critical ? 2 : 1} * power - defence), .critical = critical};
    }
    // The hit of a heal card ignores the defence.
    case kHealCard: return {.hit = power, .heal = asFigure(truncated(shareOf(maxHitPoints)))};
    default: return {};
  }
}

// The roll runs from 0 to 100 and wins a tie, so even a rate of 0 strikes once in 101 times.
int monsterDamage(const MonsterStats& monster, const Dice& dice) {
  return monster.critical >= dice(101) ? monster.critical_dmg : monster.attack;
}

std::array<std::optional<int>, kNumberPlaces> placeDigits(int number) {
  std::array<std::optional<int>, kNumberPlaces> places;
  int rest = std::min(number, kLargestNumber);
  for (int place = kNumberPlaces - 1; place >= 0; --place) {
    places[place] = rest % 10;
    rest /= 10;
    // Tested after the digit is written, so that 0 still shows one digit. 120 leaves two places
    // empty and then reads 1, 2, 0.
    if (rest == 0) break;
  }
  return places;
}

}  // namespace game
