#include "story/keywords/favour_page.h"

namespace game {

// PENDING
COMPONENT(Popup_Favor) {}

}  // namespace game
