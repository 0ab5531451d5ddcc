#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Poup_MissionPage : public Component {
 public:
};

}  // namespace game
