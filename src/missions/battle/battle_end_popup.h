#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_BattleEndPopup : public Component {
 public:
};

}  // namespace game
