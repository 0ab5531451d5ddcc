#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Canvas_Mission : public Component {
 public:
  void setOpenlock(int idx);
  void setOpenNew(int idx);
  void setNewClear(int idx);
};

}  // namespace game
