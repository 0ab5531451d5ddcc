#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Reward : public Component {
 public:
};

}  // namespace game
