/*
 * Shrinks and darkens a button while it is pressed, and keeps a toggle's mark and callback in step
 * with its state.
 */
#include "engine/ui/button.h"

#include "engine/scene/component_type.h"

namespace engine {

COMPONENT(Button) {
  FIELD(onClick);
  FIELD(interactable);
  FIELD(feedback);
}

void Button::decorate(Painter::State& state) const {
  constexpr float kPressedScale = 0.95f;
  constexpr Color kPressedTint{0.86f, 0.86f, 0.9f, 1};
  if (!feedback) return;
  Control::decorate(state);
  if (!pressed_) return;
  const Vec2 center = object().rect().center();
  // The shift keeps the center in place: x = 100 goes to 5 + 95 = 100.
  state.toScreen = state.toScreen * Transform::of(center * (1 - kPressedScale), 0, Vec2{kPressedScale});
  state.tint = state.tint * kPressedTint;
}

COMPONENT(Toggle) {
  FIELD(mark);
  property("on", &Self::setOn);
  FIELD(onChange);
  FIELD(interactable);
}

void Toggle::setOn(bool on) {
  // The new state is stored first, so a callback that reads it sees the new value.
  if (std::exchange(on_, on) == on) return;
  mark->setActive(on);
  onChange(on);
}

}  // namespace engine
