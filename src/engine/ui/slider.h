#pragma once

#include "engine/scene/action.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine {

/// A value from 0 to a maximum, shown by the fill amount of an image. Without a handle it is only a gauge.
class Slider : public Control {
 public:
  Ref<Image> bar;
  Ref<Object> handle;
  Action onChange;  ///< With the new value, when the player moves it.

  float value() const { return value_; }
  void setValue(float value);
  float maxValue() const { return maxValue_; }
  void setMaxValue(float maxValue);

  void onPointerDown(Vec2 point) override { moveTo(point); }
  bool wantsDrag() const override { return static_cast<bool>(handle); }
  void onDrag(Vec2 point, Vec2) override { moveTo(point); }

 private:
  void onCreate() override { setValue(value_); }
  void moveTo(Vec2 point);

  float value_ = 0;
  float maxValue_ = 1;
};

}  // namespace engine
