#include "lobby/amity_gauge.h"

namespace game {

// PENDING
COMPONENT(Amity) {}

}  // namespace game
