#include "lobby/cards/card_page.h"

namespace game {

// PENDING
COMPONENT(Popup_Cardup) {}

}  // namespace game
