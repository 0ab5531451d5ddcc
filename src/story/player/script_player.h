#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Story : public Component {
 public:
};

}  // namespace game
