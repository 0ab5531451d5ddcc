#include "core/shell/popups/tutorial_overlay.h"

namespace game {

// PENDING
COMPONENT(TutorialSc) {}

void TutorialSc::setTutorial(int) {}  // PENDING

}  // namespace game
