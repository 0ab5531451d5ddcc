#pragma once

#include "core/game.h"

namespace game {

// PENDING
class SceneData : public Component {
 public:
};

}  // namespace game
