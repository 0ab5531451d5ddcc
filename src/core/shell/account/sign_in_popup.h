#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_S : public Component {
 public:
};

}  // namespace game
