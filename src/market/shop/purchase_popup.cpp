#include "market/shop/purchase_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_Market) {}

}  // namespace game
