#include "lobby/level_up/new_character_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_CharOpen) {}

}  // namespace game
