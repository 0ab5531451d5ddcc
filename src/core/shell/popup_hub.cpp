#include "core/shell/popup_hub.h"

namespace game {

// PENDING
COMPONENT(PopupManager) {}

// PENDING
void PopupManager::Func_Alt(const std::string&, int) {}

}  // namespace game
