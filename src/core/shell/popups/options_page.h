#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Option : public Component {
 public:
  void setOption();
};

}  // namespace game
