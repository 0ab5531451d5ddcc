#include "market/shop/market_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Market) {}

}  // namespace game
