#include "core/shell/popup_hub.h"

namespace game {

void PopupManager::SendCouPon(const std::string&) {}  // PENDING

}  // namespace game
