#include "story/list/story_list_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Story) {}

}  // namespace game
