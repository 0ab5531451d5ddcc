#include "missions/episodes/running_episode_page.h"

namespace game {

// PENDING
COMPONENT(Poup_MissionPage) {}

void Poup_MissionPage::setMissionPage(int, int, int) {}  // PENDING

}  // namespace game
