#include "lobby/costumes/costume_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Costume) {}

}  // namespace game
