#pragma once

#include "core/game.h"

namespace game {

// PENDING
class CharChangeSc : public Component {
 public:
};

}  // namespace game
