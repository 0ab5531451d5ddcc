#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Canvas_Hide : public Component {
 public:
};

}  // namespace game
