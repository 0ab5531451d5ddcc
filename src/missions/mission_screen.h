#pragma once

#include "core/game.h"
#include "core/net/replies.h"

namespace game {

// PENDING
class Canvas_Mission : public Component {
 public:
  void Set_Office();
  void Set_Mission();
  void setChangestateMission(const Request::CReqUserPossessEpisode& data);
  void clearData();
  void Set_Battle();
  void setBattleMode(int stagearea, int stagelevel, int charnum);
  void setOpenlock(int idx);
  void setOpenNew(int idx);
  void setNewClear(int idx);
};

}  // namespace game
