#include "core/shell/scene_data.h"

namespace game {

// PENDING
COMPONENT(SceneData) {}

// PENDING
void SceneData::Load_Scene_MainRes() {}

}  // namespace game

namespace game {
void SceneData::onCreate() {}
void SceneData::onFrame() {}
}  // namespace game
