#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Favor : public Component {
 public:
};

}  // namespace game
