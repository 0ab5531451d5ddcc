#include "core/shell/rewards/user_level_up_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_Reward) {}

}  // namespace game
