#include "missions/map/locked_area_page.h"

namespace game {

// PENDING
COMPONENT(Popup_BattlePopupLocked) {}

}  // namespace game
