/*
 * Keeps a value between 0 and the maximum and shows it through the bar's fill and the handle's
 * anchors.
 */
#include "engine/ui/slider.h"

#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"

namespace engine {

COMPONENT(Slider) {
  FIELD(bar);
  OPTIONAL_FIELD(handle);
  property("max", &Self::setMaxValue);
  property("value", &Self::setValue);
  FIELD(onChange);
  FIELD(interactable);
}

void Slider::setValue(float value) {
  // Written this way round, the test also turns NaN into 0.
  value_ = value > 0 ? std::min(value, maxValue_) : 0;
  bar->setFillAmount(value_ / maxValue_);
  if (handle) handle->anchors.min.x = handle->anchors.max.x = bar->fillAmount();
}

void Slider::setMaxValue(float maxValue) {
  maxValue_ = std::max(0.f, maxValue);
  setValue(value_);
}

void Slider::moveTo(Vec2 point) {
  const auto fromScreen = toScreen(object()).inverse();
  if (!handle || !fromScreen) return;
  const Rect track = object().rect();
  const float before = value_;
  setValue(((*fromScreen)(point).x - track.min.x) / track.size().x * maxValue_);
  // Only the player's moves are reported, and only if the clamped value differs; setValue() itself
  // calls no handler.
  if (value_ != before) onChange(value_);
}

}  // namespace engine
