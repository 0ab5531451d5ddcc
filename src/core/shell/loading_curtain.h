#pragma once

#include "core/game.h"

namespace game {

/// The loading curtain: a black layer under a picture. It closes quickly and opens slowly.
class LodingCanvasSc : public Component {
 public:
  /// Seconds after which a raised curtain hides whatever changes behind it.
  static constexpr float kClosingWait = 0.5f;

  /// Toggles the wanted state, which is also how the curtain is lowered. An open curtain is inactive and
  /// stays so: it takes `raise` or `Func_On` to bring it back.
  void Func_LoadScene();
  /// Activates the curtain, then toggles it.
  void raise();
  void Func_On();
  void Func_Off() { WantState = false; }

  bool WantState = true;  ///< True for covered.
  bool NowState = true;   ///< The last state that a fade reached.
  Ref<Image> Obj1, Obj2;
  bool Test = false;  ///< Toggles the curtain in the next frame.

 private:
  void onCreate() override;
  void onFrame() override;
  void fadeIn();
  void fadeOut();
};

}  // namespace game
