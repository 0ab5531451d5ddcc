#pragma once

#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
 public:
  Action onClick;
  /// Sinks while pressed and dims while disabled. Off for dimmers and other full-screen tap areas.
  bool feedback = true;

  void onPointerDown(Vec2) override { pressed_ = true; }
  void onPointerUp() override { pressed_ = false; }
  void onTap() override { onClick(); }
  void decorate(Painter::State& state) const override;

 private:
  bool pressed_ = false;
};

/// A switch that shows its `mark` while it is on.
class Toggle : public Control {
 public:
  Ref<Object> mark;
  Action onChange;  ///< With the new state; also when the code changes it.

  bool isOn() const { return on_; }
  void setOn(bool on);

  void onTap() override { setOn(!on_); }

 private:
  void onCreate() override { mark->setActive(on_); }

  bool on_ = false;
};

}  // namespace engine
