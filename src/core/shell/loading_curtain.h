#pragma once

#include "core/game.h"

namespace game {

// PENDING
class LodingCanvasSc : public Component {
 public:
};

}  // namespace game
