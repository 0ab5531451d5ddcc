#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_MonsterInvation : public Component {
 public:
};

}  // namespace game
