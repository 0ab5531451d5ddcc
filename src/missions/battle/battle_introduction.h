#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Explain : public Component {
 public:
  void setData(int, int) {}
  void TurnOn() {}
};

}  // namespace game
