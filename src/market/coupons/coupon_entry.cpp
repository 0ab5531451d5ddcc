#include "market/coupons/coupon_entry.h"

namespace game {

// PENDING
COMPONENT(Popup_Coupon) {}

void Popup_Coupon::setData() {}  // PENDING

}  // namespace game
