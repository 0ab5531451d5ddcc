#include "story/list/story_end_page.h"

namespace game {

// PENDING
COMPONENT(Popup_L_StoryEnd) {}

void Popup_L_StoryEnd::Set_EndFunc(int, int, int, int, Popup_L&, Story&) {}  // PENDING

}  // namespace game
