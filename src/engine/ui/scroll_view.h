#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Clips all below its object to the object's rectangle.
class Clip : public Component {};

/// Moves `content` along one axis, by dragging (with inertia) and by the wheel.
class ScrollView : public Control {
 public:
  Ref<Object> content;
  bool horizontal = false;
  bool centered = false;  ///< Content that fits stays in the middle.

  /// Scrolls to the top, or to the left end.
  void scrollToStart() { setOffset(0); }
  /// Units scrolled from the start. It is kept within the content once that has been laid out.
  float offset() const { return offset_; }
  void setOffset(float offset);
  /// Puts the content where the offset says; part of the layout pass.
  void placeContent();

  void onPointerDown(Vec2) override { velocity_ = 0; }
  bool wantsDrag() const override { return range() > 0; }
  void onDrag(Vec2 point, Vec2 delta) override;
  void onDragEnd() override { dragging_ = false; }
  bool onWheel(float notches) override;
  void decorate(Painter::State&) const override {}

 private:
  void onFrame() override;
  void onHidden() override;
  float range() const;
  void scrollBy(float distance);

  float offset_ = 0;
  float velocity_ = 0;
  float draggedThisFrame_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
