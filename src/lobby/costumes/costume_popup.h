#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Costume_PreFab : public Component {
 public:
  void Costume_PreFab_ButtonSet(const Image& image, bool get, int Obj, int usechar, int type, bool Equip,
                                int idx, int amont);
};

}  // namespace game
