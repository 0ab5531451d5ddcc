#include "core/shell/rewards/reward_icon.h"

namespace game {

// PENDING
COMPONENT(Popup_Reward_Fab) {}

}  // namespace game
