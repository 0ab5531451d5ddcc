#include "lobby/cards/card_page.h"

namespace game {

// PENDING
COMPONENT(Popup_Cardup) {}

void Popup_Cardup::setCardData(int, int) {}  // PENDING

}  // namespace game
