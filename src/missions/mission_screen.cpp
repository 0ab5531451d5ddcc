#include "missions/mission_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Mission) {}

}  // namespace game
