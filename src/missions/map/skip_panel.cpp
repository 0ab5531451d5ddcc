#include "missions/map/skip_panel.h"

namespace game {

// PENDING
COMPONENT(Popup_BattleSkip) {}

void Popup_BattleSkip::rewardOn() {}  // PENDING

}  // namespace game
