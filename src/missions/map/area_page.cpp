#include "missions/map/area_page.h"

namespace game {

// PENDING
COMPONENT(Popup_BattlePopup) {}

}  // namespace game
