#include "core/shell/sound_manager.h"

namespace game {

// PENDING
COMPONENT(SoundManager) {}

}  // namespace game
