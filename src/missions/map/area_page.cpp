#include "missions/map/area_page.h"

namespace game {

// PENDING
COMPONENT(Popup_BattlePopup) {}

void Popup_BattlePopup::setBattelPopup(int) {}  // PENDING

}  // namespace game
