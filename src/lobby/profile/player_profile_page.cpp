#include "lobby/profile/player_profile_page.h"

namespace game {

// PENDING
COMPONENT(Popup_UserInfo) {}

}  // namespace game
