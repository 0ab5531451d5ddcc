#include "missions/battle/battle_introduction.h"

namespace game {

// PENDING
COMPONENT(Explain) {}

}  // namespace game
