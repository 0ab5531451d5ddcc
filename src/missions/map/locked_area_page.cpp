#include "missions/map/locked_area_page.h"

namespace game {

// PENDING
COMPONENT(Popup_BattlePopupLocked) {}

void Popup_BattlePopupLocked::setlockedpopup(int, Popup_L&) {}  // PENDING

}  // namespace game
