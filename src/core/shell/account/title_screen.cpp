#include "core/shell/account/title_screen.h"

namespace game {

// PENDING
COMPONENT(IntroSc) {}

}  // namespace game
