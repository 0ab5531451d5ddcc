#include "missions/mission_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Mission) {}

// PENDING
void Canvas_Mission::setOpenlock(int) {}
void Canvas_Mission::setOpenNew(int) {}
void Canvas_Mission::setNewClear(int) {}

}  // namespace game
