/*
 * Fits a canvas to the screen through the SceneData it finds; without one it logs that and returns
 * an empty reference.
 */
#include "lobby/matched_canvas.h"

#include "core/shell/scene_data.h"

namespace game {

Ref<SceneData> matchToScreen(const Object& canvas) {
  auto sceneData = findComponent<SceneData>("SceneData");
  if (sceneData) {
    sceneData->matchCanvas(canvas);
  } else {
    logDebug("PopupManager -> NotFound : SceneData");
  }
  return sceneData;
}

COMPONENT(Canvas_First) {}

}  // namespace game
