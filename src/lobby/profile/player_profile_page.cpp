#include "lobby/profile/player_profile_page.h"

namespace game {

// PENDING
COMPONENT(Popup_UserInfo) {}

void Popup_UserInfo::setUserInfo() {}  // PENDING

}  // namespace game
