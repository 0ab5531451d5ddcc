#pragma once

#include "core/game.h"

namespace game {

// PENDING
class MainCanvasSc : public Component {
 public:
};

}  // namespace game
