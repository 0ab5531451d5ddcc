#include "core/shell/debug_text.h"

namespace game {

// PENDING
COMPONENT(DebugText) {}

void showDebugText(std::string_view) {}  // PENDING

}  // namespace game
