#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Daily : public Component {
 public:
};

}  // namespace game
