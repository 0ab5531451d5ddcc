/*
 * Writes a price in memory cards into its labels and marks what the player lacks, with label,
 * amount and card matched by index.
 */
#include "story/card_price.h"

#include "core/data/user_data.h"
#include "core/shell/shortfall.h"

namespace game {

void showCardPrice(const CardPriceLabels& labels, const MemoryCardAmounts& price, Color usual) {
  constexpr Color kFaded{1, 1, 1, 0.35f};
  for (std::size_t card = 0; card < price.size(); ++card) {
    labels[card]->setNumber(price[card]);
    labels[card]->color = usual;
    labels[card]->object().parent()->tint = price[card] == 0 ? kFaded : kWhite;
  }
}

bool markCardShortfall(const CardPriceLabels& labels, const MemoryCardAmounts& price,
                       const UserData& record) {
  bool affordable = true;
  for (std::size_t card = 0; card < price.size(); ++card) {
    const bool owned = record.Get_CardCount(kMemoryCards[card]) >= price[card];
    // There is no early exit, so the labels after the first shortfall are marked too. The label's
    // present colour is passed on, so set the usual one first.
    affordable &= showWhetherMet(*labels[card], owned, labels[card]->color);
  }
  return affordable;
}

}  // namespace game
