#pragma once

#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "platform/events.h"

namespace engine {

/// A component that reacts to the pointer. Points are in screen pixels.
class Control : public Component {
 public:
  /// When false it still takes taps, does nothing with them, and is drawn dimmed.
  bool interactable = true;

  virtual void onPointerDown(Vec2 /*point*/) {}
  /// Follows every `onPointerDown`: on release, or when a drag goes to another control.
  virtual void onPointerUp() {}
  /// Pressed and released on this control, with no drag taken in between.
  virtual void onTap() {}

  /// Drags and the wheel go to the nearest control, at or above what was hit, that wants them.
  virtual bool wantsDrag() const { return false; }
  virtual void onDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
  virtual void onDragEnd() {}
  virtual bool onWheel(float /*notches*/) { return false; }

  /// Keys and typed text, while it has the focus (see `EventRouter`). True if it used the event up.
  virtual bool onKeyboard(const platform::Event& /*event*/) { return false; }
  virtual void onFocusLost() {}

  /// Changes how its object and all below it are drawn.
  virtual void decorate(Painter::State& state) const;
};

}  // namespace engine
