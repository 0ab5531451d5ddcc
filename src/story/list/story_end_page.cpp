#include "story/list/story_end_page.h"

namespace game {

// PENDING
COMPONENT(Popup_L_StoryEnd) {}

}  // namespace game
