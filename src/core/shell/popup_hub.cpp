#include "core/shell/popup_hub.h"

namespace game {

// PENDING
COMPONENT(PopupManager) {}

}  // namespace game
