#pragma once

#include "core/game.h"
#include "story/story_state.h"

// A price in memory cards: one label for each card, a child of that card's tile.

namespace game {

class UserData;

using CardPriceLabels = std::array<Ref<Text>, kMemoryCards.size()>;

/// Writes the amounts in their `usual` colour. The tile of a card that is not asked for is faded.
void showCardPrice(const CardPriceLabels& labels, const MemoryCardAmounts& price, Color usual);

/// Reddens the amounts that the player does not own. Whether the price can be paid.
bool markCardShortfall(const CardPriceLabels& labels, const MemoryCardAmounts& price, const UserData& record);

}  // namespace game
