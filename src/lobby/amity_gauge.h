#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Amity : public Component {
 public:
};

}  // namespace game
