#include "core/shell/debug_text.h"

namespace game {

// PENDING
COMPONENT(DebugText) {}

}  // namespace game
