#include "lobby/costumes/costume_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_Costume_PreFab) {}

}  // namespace game
