#include "missions/episodes/episode_start_page.h"

namespace game {

// PENDING
COMPONENT(Popup_Mission) {}

void Popup_Mission::setMission(int) {}  // PENDING

}  // namespace game
