#include "market/coupons/coupon_entry.h"

namespace game {

// PENDING
COMPONENT(Popup_Coupon) {}

}  // namespace game
