#include "core/shell/rewards/user_level_up_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_Reward) {}

void Popup_Reward::Set_Reward(const LevelupRewardData&) {}  // PENDING

}  // namespace game
