#pragma once

#include "core/game.h"

namespace game {

class Popup_L;

// PENDING
class Popup_Favor : public Component {
 public:
  void RequestKeyword(Popup_L& frame);

  int nowchar = 0;
};

}  // namespace game
