#include "missions/invasion/invasion_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_MonsterInvation) {}

}  // namespace game
