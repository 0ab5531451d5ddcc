#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Explain : public Component {
 public:
};

}  // namespace game
