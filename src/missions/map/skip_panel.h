#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_BattleSkip : public Component {
 public:
  void rewardOn();
};

}  // namespace game
