#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Mission : public Component {
 public:
  void setMission(int Missionidx);
};

}  // namespace game
