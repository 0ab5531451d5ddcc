#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_L : public Component {
 public:
};

}  // namespace game
