#include "core/shell/scene_data.h"

namespace game {

// PENDING
COMPONENT(SceneData) {}

}  // namespace game
