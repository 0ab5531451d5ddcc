#include "lobby/profile/character_profile_page.h"

namespace game {

// PENDING
COMPONENT(Popup_Infomation) {}

void Popup_Infomation::setclickData() {}  // PENDING

}  // namespace game
