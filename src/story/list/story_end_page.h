#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_L_StoryEnd : public Component {
 public:
};

}  // namespace game
