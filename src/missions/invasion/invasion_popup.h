#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_MonsterInvation : public Component {
 public:
  void Set_MonsterInvations(int monsterNumber, int monsterName, int monsterLevel, int monsterHp,
                            const std::string& sfx, int reward, int remaintime);
};

}  // namespace game
