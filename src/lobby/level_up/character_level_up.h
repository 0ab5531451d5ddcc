#pragma once

#include "core/game.h"

namespace game {

class MainCanvasSc;
class PopupManager;
class UserData;

/// The popup of one home character whose amity level has risen.
class CharLevelUpSc : public Component {
 public:
  void setData(int level, int idx, int beforlevel);
  void close();

  Ref<Text> levelbefore, levelafter, value, ok;
  Ref<Object> Rewardbox;
  Ref<ParticleSystem> particle;
  int Idx = 0, Level = 0;

 private:
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<MainCanvasSc> mainCanvas{"MainCanvas"};
};

}  // namespace game
