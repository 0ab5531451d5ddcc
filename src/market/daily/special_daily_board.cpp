#include "market/daily/special_daily_board.h"

namespace game {

// PENDING
COMPONENT(SpecialDaily) {}

}  // namespace game
