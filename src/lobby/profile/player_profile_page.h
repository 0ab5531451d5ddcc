#pragma once

#include "core/game.h"

namespace game {

class UserData;

/// The player's standing: level, strength, skip tickets and jewels.
class Popup_UserInfo : public Component {
 public:
  void setUserInfo();

  Ref<Text> Title, Level, Exp, NameV, HpV, PowerV, SkipCouponV, Mpv;

 private:
  Found<UserData> userData{"UserData"};
};

}  // namespace game
