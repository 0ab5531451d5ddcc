#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_BattlePopupLocked : public Component {
 public:
};

}  // namespace game
