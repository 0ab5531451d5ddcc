#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/data/characters.h"
#include "core/data/tables/tables.h"

// The arithmetic of a card battle. Nothing here draws, waits or rolls dice of its own.

namespace game {

/// The aether that a stage asks to be in hand, whatever it then costs.
inline constexpr int kAetherToFight = 200;
inline constexpr int kDefeatReward = 1637;
inline constexpr int kHandSize = 3;

/// A uniform integer from 0 up to, but not including, its argument.
using Dice = std::function<int(int sides)>;

// What the tables hold for a stage.

using BattleMonsterData = TB_MONSTER_BATTLEC::Array;
using MonsterStats = TB_STAT_BATTLEC::Array;

const TB_MAPC::Array* mapRowOf(const Tables& tables, int area);
std::vector<const BattleMonsterData*> monstersOf(const Tables& tables, int area);
const MonsterStats* statsOf(const Tables& tables, int area, int level);
/// Whether the stage has a monster and its stats. Ask before paying for it.
bool canBeFought(const Tables& tables, int area, int level);
/// The ids of what the text bar may say about a monster.
std::vector<int> monsterLines(const Tables& tables, int textSet);
/// The night stages revisit the day's areas, and share their titles and tips.
int daytimeArea(int area, int level);
/// The ids of the tips that may introduce a stage.
std::vector<int> stageTips(const Tables& tables, int area, int level);

// The player's side.

/// An owned battle card at its present level.
struct UserCard {
  int idx = 0, hp = 0, dmg = 0;
};

struct Party {
  int userLevel = 0;
  std::array<int, kSlotCount> amity{};  ///< Levels, by slot.
  int teammate = 0;                     ///< A slot.
  int weekday = 0;
  std::vector<UserCard> cards;
};

/// Whether the teammate's own share of the power counts double on that weekday.
bool isBonusDay(int slot, int weekday);
/// A sum taken wide, held to what an int holds: the server's levels and counts may each be as large.
int asFigure(std::int64_t sum);
int powerOf(const Party& party);
int hitPointsOf(const Party& party);

/// Distinct positions in a deck: a full hand, or the whole deck if that is smaller.
std::vector<int> dealHand(int deckSize, const Dice& dice);

// The blows.

/// The `type` of a battle card.
enum BattleCardType { kPlainCard, kPowerCard, kCriticalCard, kHealCard };

struct CardPlay {
  int hit = 0;  ///< Negative when the defence outweighs it; that heals the monster.
  int heal = 0;
  bool critical = false;

  bool operator==(const CardPlay&) const = default;
};

struct Matchup {
  int power = 0, maxHitPoints = 0, defence = 0;
};

CardPlay playCard(int kind, float percent, const Matchup& matchup, const Dice& dice);
int monsterDamage(const MonsterStats& monster, const Dice& dice);

inline constexpr int kNumberPlaces = 5;
/// The digits of a hit or heal, highest first; a leading zero is left empty. The digits of a negative number
/// are negative, and one too large for its places reads 99999.
std::array<std::optional<int>, kNumberPlaces> placeDigits(int number);

}  // namespace game
