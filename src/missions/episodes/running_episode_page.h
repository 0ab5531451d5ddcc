#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Poup_MissionPage : public Component {
 public:
  void setMissionPage(int idx, int RemainTime, int charnum);
};

}  // namespace game
