#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Infomation : public Component {
 public:
};

}  // namespace game
