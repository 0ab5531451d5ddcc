#pragma once

#include "core/game.h"

namespace game {

// PENDING
class CheckNew : public Component {
 public:
};

}  // namespace game
