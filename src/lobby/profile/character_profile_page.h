#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Infomation : public Component {
 public:
  void setclickData();

  int nowchar = 0;
};

}  // namespace game
