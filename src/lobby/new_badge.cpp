#include "lobby/new_badge.h"

namespace game {

// PENDING
COMPONENT(CheckNew) {}

}  // namespace game
