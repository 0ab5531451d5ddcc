#include "core/shell/scene_data.h"

namespace game {

// PENDING
COMPONENT(SceneData) {}

// PENDING
void SceneData::Set_UserData(Ref<UserData>) {}
void SceneData::Load_Scene_MainRes() {}

}  // namespace game
