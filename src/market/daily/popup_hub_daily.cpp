#include "core/shell/popup_hub.h"

namespace game {

void PopupManager::recvDaily(const Request::CReqDailyList&) {}  // PENDING
void PopupManager::DailyOn() {}                                 // PENDING

}  // namespace game
