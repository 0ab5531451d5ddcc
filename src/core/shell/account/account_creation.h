#pragma once

#include "core/game.h"

namespace game {

// PENDING
class CreateScene : public Component {
 public:
  void setCreateScene();
};

}  // namespace game
