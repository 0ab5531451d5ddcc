#pragma once

#include "engine/ui/control.h"

namespace engine {

/// The object of the topmost graphic that takes taps at a point of the screen.
Ref<Object> hitTest(Vec2 point);

/// Turns raw events into the presses, taps, drags and typing of controls.
class EventRouter {
 public:
  /// True if the focused control used the event up.
  bool route(const platform::Event& event);

  /// Gives `control` the keyboard, until a press lands elsewhere or the focus is set anew.
  void setFocus(Ref<Control> control);
  const Ref<Control>& focus() const { return focus_; }

 private:
  void press(Vec2 point);
  void move(Vec2 point);
  void release(Vec2 point);
  void endPress();

  Ref<Control> focus_;
  Ref<Control> pressed_;
  Ref<Control> dragged_;
  bool dragging_ = false;
  Vec2 lastPoint_{0};
};

}  // namespace engine
