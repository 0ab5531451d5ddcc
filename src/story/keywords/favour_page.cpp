#include "story/keywords/favour_page.h"

namespace game {

// PENDING
COMPONENT(Popup_Favor) {}

void Popup_Favor::RequestKeyword(Popup_L&) {}  // PENDING

}  // namespace game
