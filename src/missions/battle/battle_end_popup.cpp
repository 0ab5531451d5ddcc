#include "missions/battle/battle_end_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_BattleEndPopup) {}

void Popup_BattleEndPopup::setBattleEnd(bool, int, LodingCanvasSc&, BattleMode&, int) {}  // PENDING

}  // namespace game
