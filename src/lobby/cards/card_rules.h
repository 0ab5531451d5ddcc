#pragma once

#include <array>
#include <vector>

#include "core/data/tables/tables.h"

namespace game {

using CardRow = TB_CARD_LISTC::Array;

/// The values of a card's `kind`.
enum CardKind { kEpisodeCard, kMemoryCard, kEventCard, kCharacterCard, kCardKindCount };

struct LevelUpCost {
  int copies = 0;
  int gold = 0;
};

/// Every row that prices leaving `level`, in table order. Episode cards go by rarity, others by number.
std::vector<LevelUpCost> levelUpCosts(const Tables& tables, int kind, int card, int rarity, int level);

/// The texts of a character card's effect at `level` and at the next, or null.
const TB_CARD_CHARACTER_INFOC::Array* cardEffects(const Tables& tables, int card, int level);

/// The card levels that open an episode card's three artworks.
std::array<int, 3> artworkLevels(int rarity);

}  // namespace game
