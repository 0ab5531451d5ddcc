#include "market/shop/purchase_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_Market) {}

void Popup_Market::Buygoods(int, int, int) {}  // PENDING

}  // namespace game
