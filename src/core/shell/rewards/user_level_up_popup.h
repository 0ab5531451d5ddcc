#pragma once

#include "core/game.h"

namespace game {

struct LevelupRewardData;

// PENDING
class Popup_Reward : public Component {
 public:
  void Set_Reward(const LevelupRewardData& data);
};

}  // namespace game
