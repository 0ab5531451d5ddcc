#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Market : public Component {
 public:
};

}  // namespace game
