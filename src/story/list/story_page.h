#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_L_Story : public Component {
 public:
};

}  // namespace game
