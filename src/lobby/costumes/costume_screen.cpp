#include "lobby/costumes/costume_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Costume) {}

void Canvas_Costume::clearData() {}  // PENDING

void Canvas_Costume::Set_Currentchar(int) {}  // PENDING

}  // namespace game
