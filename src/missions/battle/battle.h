#pragma once

#include "core/game.h"

namespace game {

// PENDING
class BattleMode : public Component {
 public:
};

}  // namespace game
