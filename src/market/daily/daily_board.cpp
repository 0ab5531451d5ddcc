#include "market/daily/daily_board.h"

namespace game {

// PENDING
COMPONENT(Daily) {}

}  // namespace game
