#pragma once

#include "core/game.h"

namespace game {

// PENDING
class BattleResult : public Component {
 public:
};

}  // namespace game
