#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Canvas_Mission : public Component {
 public:
};

}  // namespace game
