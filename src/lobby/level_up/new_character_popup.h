#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_CharOpen : public Component {
 public:
  void setNewChar(int charnum);
};

}  // namespace game
