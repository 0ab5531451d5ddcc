#pragma once

#include "core/game.h"
#include "lobby/cards/card_rules.h"

namespace game {

/// What heads every card panel: the card's name, picture, stars, kind and rarity.
class CardSummary : public Component {
 public:
  /// Gives the card's row. Without one, nothing changes.
  const CardRow* show(int number);

  Ref<Image> Cardimg, Starimg;
  Ref<Text> Title;
  Ref<Text> Kind, KindT;  ///< A caption and its value.
  Ref<Text> Rere, RereT;  ///< The same for the rarity.
};

}  // namespace game
