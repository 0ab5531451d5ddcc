#include "lobby/level_up/character_level_up.h"

namespace game {

// PENDING
COMPONENT(CharLevelUpSc) {}

}  // namespace game
