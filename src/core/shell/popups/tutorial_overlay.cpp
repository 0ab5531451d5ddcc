#include "core/shell/popups/tutorial_overlay.h"

namespace game {

// PENDING
COMPONENT(TutorialSc) {}

}  // namespace game
