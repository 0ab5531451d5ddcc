#pragma once

#include "core/game.h"

namespace game {

// PENDING
class UserData : public Component {
 public:
};

}  // namespace game
