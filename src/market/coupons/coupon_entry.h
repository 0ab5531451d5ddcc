#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Coupon : public Component {
 public:
  void setData();
};

}  // namespace game
