#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Events : public Component {
 public:
};

}  // namespace game
