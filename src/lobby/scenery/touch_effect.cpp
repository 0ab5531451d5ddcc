/*
 * Places an effect at each press of the pointer and removes it when its animation has run far
 * enough.
 */
#include "lobby/scenery/touch_effect.h"

namespace game {

void Canvas_TouchEffect::onCreate() {
  // The lobby's scene brings another at each login.
  static Ref<Canvas_TouchEffect> first;
  // The first one outlives scene changes, so a later one must go or each press would show two
  // effects.
  if (first) return object().destroy();
  first = this;
  object().surviveSceneLoads();
}

void Canvas_TouchEffect::onFrame() {
  if (input().pointerPressed) placeAtScreenPoint(*instantiate(TouchEffect, object()), input().pointer);
}

void TouchEffect::onFrame() {
  // Measured on the animator's normalised time, not in seconds.
  constexpr float kLife = 0.6f;
  if (animator->normalizedTime() > kLife) object().destroy();
}

COMPONENT(Canvas_TouchEffect) { FIELD(TouchEffect); }

COMPONENT(TouchEffect) { FIELD(animator); }

}  // namespace game
