#pragma once

#include "core/game.h"

namespace game {

// PENDING
class SpecialDaily : public Component {
 public:
};

}  // namespace game
