#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Cardup : public Component {
 public:
};

}  // namespace game
