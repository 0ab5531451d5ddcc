#pragma once

#include "core/game.h"

namespace game {

// PENDING
class PopupManager : public Component {
 public:
};

}  // namespace game
