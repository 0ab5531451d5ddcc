#include "market/events/event_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_Events) {}

void Popup_Events::EventButtonSet(const Request::CReqSpecialEventList&) {}  // PENDING

}  // namespace game
