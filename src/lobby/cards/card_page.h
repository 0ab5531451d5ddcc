#pragma once

#include "core/game.h"

namespace game {

/// The page of the large popup that shows one card, on the panel of the card's kind.
class Popup_Cardup : public Component {
 public:
  void setCardData(int type, int cardnumber);

  std::array<Ref<Object>, 4> Type;  ///< The panels, by kind.
};

}  // namespace game
