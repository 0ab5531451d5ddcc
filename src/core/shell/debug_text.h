#pragma once

#include "core/game.h"

namespace game {

// PENDING
class DebugText : public Component {
 public:
};

}  // namespace game
