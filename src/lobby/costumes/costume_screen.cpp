#include "lobby/costumes/costume_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Costume) {}

void Canvas_Costume::clearData() {}  // PENDING

}  // namespace game
