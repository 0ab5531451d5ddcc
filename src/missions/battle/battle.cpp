#include "missions/battle/battle.h"

namespace game {

// PENDING
COMPONENT(BattleMode) {}

}  // namespace game
