#pragma once

#include "core/game.h"

namespace game {

class Canvas_Mission;
class MainCanvasSc;
class UserData;

/// Stands in for the scene registry: counts the loads of the lobby.
class SceneData : public Component {
 public:
  void Set_UserData(Ref<UserData> record) { userData = record; }
  Ref<MainCanvasSc> Get_MainCanvasSc() const { return lobby; }
  Ref<Canvas_Mission> Get_Canvas_Mission() const { return missionScreen; }
  void Load_Scene_MainRes() { ++lobbyLoads; }

  Ref<UserData> userData;
  Ref<MainCanvasSc> lobby;
  Ref<Canvas_Mission> missionScreen;
  int lobbyLoads = 0;
};

}  // namespace game
