#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Cardup : public Component {
 public:
  void setCardData(int type, int cardnumber);
};

}  // namespace game
