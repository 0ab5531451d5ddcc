#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Canvas_Mission : public Component {
 public:
  void clearData();
  void Set_Battle();
  void setBattleMode(int stagearea, int stagelevel, int charnum);
  void setOpenlock(int idx);
  void setOpenNew(int idx);
  void setNewClear(int idx);
};

}  // namespace game
