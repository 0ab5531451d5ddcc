/*
 * Starts switched off, fades its elements as the button asks, and switches off again once they are
 * back.
 */
#include "lobby/hide_canvas.h"

#include "core/shell/debug_text.h"
#include "core/shell/scene_data.h"
#include "lobby/matched_canvas.h"

namespace game {

void Canvas_Hide::onCreate() {
  showDebugText("NowScene = Hide");
  const Ref<SceneData> sceneData = matchToScreen(object());
  if (!sceneData) return;
  sceneData->Set_Canvas_Hide(this);
  setActive(false);
}

void Canvas_Hide::onFrame() {
  if (!fading()) return;
  stepFade();
  // Checked only after a fade step; otherwise a newly shown canvas would vanish at once.
  if (!NowState && !WantState) setActive(false);
}

COMPONENT(Canvas_Hide) {
  FIELD(HidingUi);
  FIELD(HIdingText);
  FIELD(UnderImg);
  HANDLER(Func_Hide);
}

}  // namespace game
