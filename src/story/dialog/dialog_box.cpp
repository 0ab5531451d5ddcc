#include "story/dialog/dialog_box.h"

namespace game {

// PENDING
COMPONENT(Story_TextBox) {}

}  // namespace game
