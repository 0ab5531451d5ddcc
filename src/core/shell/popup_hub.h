#pragma once

#include "core/game.h"

namespace game {

// PENDING
class PopupManager : public Component {
 public:
  void Func_Alt(const std::string& value, int type);
  bool PopupOn = false;
};

}  // namespace game
