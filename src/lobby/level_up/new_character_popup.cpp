#include "lobby/level_up/new_character_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_CharOpen) {}

void Popup_CharOpen::setNewChar(int) {}  // PENDING

}  // namespace game
