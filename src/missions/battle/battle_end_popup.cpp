#include "missions/battle/battle_end_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_BattleEndPopup) {}

}  // namespace game
