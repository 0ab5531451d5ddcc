#include "story/list/story_page.h"

namespace game {

// PENDING
COMPONENT(Popup_L_Story) {}

void Popup_L_Story::Set_StoryPopup(const StoryPageData&, Popup_L&) {}  // PENDING

}  // namespace game
