#pragma once

#include "core/game.h"

namespace game {

class Popup_L;

// PENDING
class Popup_BattlePopupLocked : public Component {
 public:
  void setlockedpopup(int area, Popup_L& frame);
};

}  // namespace game
