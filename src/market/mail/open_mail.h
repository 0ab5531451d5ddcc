#pragma once

#include "core/game.h"

namespace game {

// PENDING
class ReadMail : public Component {
 public:
  void Exitfunc();
};

}  // namespace game
