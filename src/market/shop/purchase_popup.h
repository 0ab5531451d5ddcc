#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Market : public Component {
 public:
  void Buygoods(int idx, int type, int Gtype);
};

}  // namespace game
