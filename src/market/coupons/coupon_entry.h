#pragma once

#include "core/game.h"

namespace game {

class PopupManager;

/// The page of the small popup on which a coupon code is typed.
class Popup_Coupon : public Component {
 public:
  void setData();
  /// Sends the code, unless there is none.
  void click();

  Ref<InputField> field;
  Ref<Text> Holdertxt, Title, coupontext, ok;

 private:
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
