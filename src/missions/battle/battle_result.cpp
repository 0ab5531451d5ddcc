#include "missions/battle/battle_result.h"

namespace game {

// PENDING
COMPONENT(BattleResult) {}

}  // namespace game
