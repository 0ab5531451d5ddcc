#pragma once

#include "core/game.h"

namespace game {

class BattleMode;
class LodingCanvasSc;

// PENDING
class Popup_BattleEndPopup : public Component {
 public:
  void setBattleEnd(bool result, int reward, LodingCanvasSc& Sc, BattleMode& Sc2, int charnum);
};

}  // namespace game
