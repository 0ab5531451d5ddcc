#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_BattlePopup : public Component {
 public:
  void setBattelPopup(int area);
};

}  // namespace game
