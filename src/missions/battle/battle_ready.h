#pragma once

#include "core/game.h"

namespace game {

class BattleMode;

/// The moment before a battle: three turning rings and the call to get ready, fading in and out of black.
class BattleReady : public Component {
 public:
  void Onthis();
  /// Puts the colours back for the next battle.
  void Offthis();

  Ref<Image> Circle, Rotate2, Rotate3;
  Ref<Image> Ready, BackGround;
  Ref<BattleMode> battleMode;

 private:
  void onCreate() override { Offthis(); }
  void onFrame() override;
  Routine present();
  /// One frame of the fade-in and of the fade-out; false once it is over.
  bool FuncOn();
  bool FuncOff();
  void fadeRings(float step) const;
};

}  // namespace game
