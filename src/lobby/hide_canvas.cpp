#include "lobby/hide_canvas.h"

namespace game {

// PENDING
COMPONENT(Canvas_Hide) {}
void Canvas_Hide::onCreate() {}
void Canvas_Hide::onFrame() {}

}  // namespace game
