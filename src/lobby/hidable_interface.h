#pragma once

#include "core/game.h"

namespace game {

/// An interface that fades out on request while its underlay fades in. All below a picture fades with it.
class HidableInterface : public Component {
 public:
  std::vector<Ref<Image>> HidingUi;
  std::vector<Ref<Text>> HIdingText;
  Ref<Image> UnderImg;
  bool NowState = false;   ///< It is hidden.
  bool WantState = false;  ///< It is wanted hidden.

 protected:
  bool fading() const { return NowState != WantState; }
  /// One frame of the running fade; `NowState` follows when that is complete.
  void stepFade();

 private:
  float opacity_ = 1;
};

}  // namespace game
