#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Canvas_Album : public Component {
 public:
  void delData();
};

}  // namespace game
