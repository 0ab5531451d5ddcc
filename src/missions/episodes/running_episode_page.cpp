#include "missions/episodes/running_episode_page.h"

namespace game {

// PENDING
COMPONENT(Poup_MissionPage) {}

}  // namespace game
