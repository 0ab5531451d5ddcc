#pragma once

#include "core/game.h"

namespace game {

class Canvas_Mission;
class MainCanvasSc;
class UserData;

// PENDING
class SceneData : public Component {
 public:
  void Set_UserData(Ref<UserData> sc);
  Ref<MainCanvasSc> Get_MainCanvasSc() const { return {}; }
  Ref<Canvas_Mission> Get_Canvas_Mission() const { return {}; }
  void Load_Scene_MainRes();
};

}  // namespace game
