#include "story/list/story_list_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Story) {}

void Canvas_Story::clearData() {}  // PENDING

}  // namespace game
