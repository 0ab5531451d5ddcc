#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Canvas_Costume : public Component {
 public:
  void Set_Currentchar(int slot);
  void clearData();
};

}  // namespace game
