#include "story/list/story_page.h"

namespace game {

// PENDING
COMPONENT(Popup_L_Story) {}

}  // namespace game
