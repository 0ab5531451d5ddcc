#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Mail : public Component {
 public:
};

}  // namespace game
