/*
 * Answers questions about cards from the tables it is given and keeps no state.
 */
#include "lobby/cards/card_rules.h"

namespace game {

// Kinds other than episode and character match neither branch and get an empty list.
std::vector<LevelUpCost> levelUpCosts(const Tables& tables, int kind, int card, int rarity, int level) {
  std::vector<LevelUpCost> costs;
  if (kind == kEpisodeCard) {
    for (const auto& row : tables.tB_LEVELUP_CARDC.TB_LEVELUP_CARD) {
      // In this table `card` is a number of copies, while in the one below it is the card's own
      // number.
      if (row.rarity == rarity && row.level == level) costs.push_back({row.card, row.gold});
    }
  } else if (kind == kCharacterCard) {
    for (const auto& row : tables.tB_LEVELUP_CHACARDC.TB_LEVELUP_CHACARD) {
      if (row.card == card && row.level == level) costs.push_back({row.card_count, row.gold});
    }
  }
  return costs;
}

const TB_CARD_CHARACTER_INFOC::Array* cardEffects(const Tables& tables, int card, int level) {
  return firstMatch(tables.tB_CARD_CHARACTER_INFOC.TB_CARD_CHARACTER_INFO,
                    [&](auto& row) { return row.card_idx == card && row.card_lv == level; });
}

std::array<int, 3> artworkLevels(int rarity) {
  constexpr std::array<int, 3> kByRarity[] = {{0, 6, 12}, {0, 6, 9}, {0, 4, 6}, {0, 2, 3}};
  // Rarities count from 1, so rarity 2 reads entry 1, {0, 6, 9}. One out of range gives three
  // zeros, which any level from 0 up reaches.
  return rarity >= 1 && rarity <= std::ssize(kByRarity) ? kByRarity[rarity - 1] : std::array<int, 3>{};
}

}  // namespace game
