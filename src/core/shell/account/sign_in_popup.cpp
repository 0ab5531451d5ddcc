#include "core/shell/account/sign_in_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_S) {}

}  // namespace game
