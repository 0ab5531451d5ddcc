#pragma once

#include "core/game.h"

namespace game {

// PENDING
class IntroSc : public Component {
 public:
};

}  // namespace game
