#include "lobby/cards/card_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Card) {}

void Canvas_Card::clearData() {}  // PENDING

}  // namespace game
