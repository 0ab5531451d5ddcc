#pragma once

#include "core/game.h"

namespace game {

// PENDING
class BattleMode : public Component {
 public:
  void setBattleMode(int, int, int) {}
  void Re() {}
};

}  // namespace game
