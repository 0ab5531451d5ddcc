#include "core/shell/popups/large_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_L) {}

}  // namespace game
