#include "market/events/event_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_Events) {}

}  // namespace game
