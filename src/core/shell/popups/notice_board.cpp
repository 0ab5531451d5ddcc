#include "core/shell/popups/notice_board.h"

namespace game {

// PENDING
COMPONENT(Popup_Notices) {}

}  // namespace game
