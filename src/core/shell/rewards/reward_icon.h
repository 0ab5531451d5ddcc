#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Reward_Fab : public Component {
 public:
};

}  // namespace game
