#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Canvas_Costume : public Component {
 public:
};

}  // namespace game
