#include "lobby/cards/card_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Card) {}

}  // namespace game
