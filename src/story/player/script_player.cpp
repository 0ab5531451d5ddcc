#include "story/player/script_player.h"

namespace game {

// PENDING
COMPONENT(Story) {}

}  // namespace game
