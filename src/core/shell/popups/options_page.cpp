#include "core/shell/popups/options_page.h"

namespace game {

// PENDING
COMPONENT(Popup_Option) {}

void Popup_Option::setOption() {}  // PENDING

}  // namespace game
