#include "lobby/lobby_screen.h"

namespace game {

// PENDING
COMPONENT(MainCanvasSc) {}

}  // namespace game
