#include "missions/map/skip_panel.h"

namespace game {

// PENDING
COMPONENT(Popup_BattleSkip) {}

}  // namespace game
