#include "missions/episodes/episode_start_page.h"

namespace game {

// PENDING
COMPONENT(Popup_Mission) {}

}  // namespace game
