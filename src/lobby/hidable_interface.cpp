/*
 * Steps one shared opacity, applying it to the pictures and texts and its complement to the
 * underlay.
 */
#include "lobby/hidable_interface.h"

namespace game {

void HidableInterface::stepFade() {
  constexpr float kFadeRate = 2;
  const float target = WantState ? 0 : 1;
  opacity_ = moveTowards(opacity_, target, kFadeRate * deltaTime());
  for (const auto& image : HidingUi) image->object().tint.a = opacity_;
  for (const auto& text : HIdingText) text->object().tint.a = opacity_;
  UnderImg->object().tint.a = 1 - opacity_;
  // The exact comparison relies on `moveTowards` stopping on the target.
  if (opacity_ == target) NowState = WantState;
}

}  // namespace game
