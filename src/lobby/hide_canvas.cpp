#include "lobby/hide_canvas.h"

namespace game {

// PENDING
COMPONENT(Canvas_Hide) {}

}  // namespace game
