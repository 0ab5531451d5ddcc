#include "core/shell/loading_curtain.h"

namespace game {

// PENDING
COMPONENT(LodingCanvasSc) {}

}  // namespace game
