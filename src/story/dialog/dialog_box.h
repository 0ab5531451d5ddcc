#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Story_TextBox : public Component {
 public:
};

}  // namespace game
