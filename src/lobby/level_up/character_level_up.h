#pragma once

#include "core/game.h"

namespace game {

// PENDING
class CharLevelUpSc : public Component {
 public:
};

}  // namespace game
