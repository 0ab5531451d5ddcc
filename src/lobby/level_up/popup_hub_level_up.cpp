#include "core/shell/popup_hub.h"

namespace game {

void PopupManager::Oncharlevelup(const Request::Data::UserCharacterRewardInfo&) {}  // PENDING
void PopupManager::waitLoadingUpFunc() {}                                           // PENDING

}  // namespace game
