#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Canvas_Story : public Component {
 public:
  void clearData();
};

}  // namespace game
