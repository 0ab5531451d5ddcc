#include "market/shop/market_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Market) {}

void Canvas_Market::clearData() {}  // PENDING

}  // namespace game
