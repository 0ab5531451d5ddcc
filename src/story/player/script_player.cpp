#include "story/player/script_player.h"

namespace game {

// PENDING
COMPONENT(Story) {}

void Story::Ready(int, int, int, int) {}  // PENDING

}  // namespace game
