#include "core/shell/popups/notice_board.h"

namespace game {

// PENDING
COMPONENT(Popup_Notices) {}

void Popup_Notices::NoticeButtonSet() {}  // PENDING

}  // namespace game
