#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_UserInfo : public Component {
 public:
  void setUserInfo();
};

}  // namespace game
