#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Costume_PreFab : public Component {
 public:
};

}  // namespace game
