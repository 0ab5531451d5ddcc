#pragma once

#include "core/game.h"

namespace game {

// PENDING
class TutorialSc : public Component {
 public:
};

}  // namespace game
