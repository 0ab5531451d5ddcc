#pragma once

#include "core/game.h"

namespace game {

// PENDING
class SoundManager : public Component {
 public:
};

}  // namespace game
