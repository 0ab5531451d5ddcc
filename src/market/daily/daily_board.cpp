#include "market/daily/daily_board.h"

namespace game {

// PENDING
COMPONENT(Daily) {}

void Daily::setDailyData(const Request::CReqDailyList&) {}  // PENDING
void Daily::OnDaily() {}                                    // PENDING
void Daily::ClearList() {}                                  // PENDING

}  // namespace game
