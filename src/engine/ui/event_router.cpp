/*
 * Finds the control that a pointer event is meant for and follows a press from down to release. A
 * press picks two targets, one for the tap and one for drags, which may be the same control.
 * Moving past the threshold rules out the tap, and `endPress` closes what is open on a release or
 * a new press. Keyboard events go to the focus alone.
 */
#include "engine/ui/event_router.h"

#include <glm/geometric.hpp>

#include "engine/scene/shown.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// Screen pixels that a press may wander and still be a tap.
constexpr float kDragThreshold = 12;

/// The nearest control at or above `object` that `accept` agrees to.
Ref<Control> controlAbove(Ref<Object> object, const std::function<bool(Control&)>& accept = nullptr) {
  for (; object; object = object->parent()) {
    auto* control = object->find<Control>();
    if (control && (!accept || accept(*control))) return control;
  }
  return nullptr;
}

// An empty reference is skipped, so callers can pass one without a check.
void tell(const Ref<Control>& control, const std::function<void(Control&)>& message) {
  if (Control* target = control.get()) guarded(*target, [&] { message(*target); });
}

}  // namespace

Ref<Object> hitTest(Vec2 point) {
  Ref<Object> topmost;
  for (const Canvas* canvas : Shown<Canvas>().sorted()) {
    canvas->visit(Canvas::Pass::kHitTest,
                  [&](Graphic& graphic, const Rect& rect, const Painter::State& state) {
                    if (!graphic.takesTaps || (state.clip && !state.clip->contains(point))) return;
                    const auto fromScreen = state.toScreen.inverse();
                    // Later matches overwrite earlier ones, so the last graphic visited wins. One
                    // whose transform has no inverse cannot be hit.
                    if (fromScreen && rect.contains((*fromScreen)(point))) topmost = graphic.object();
                  });
  }
  return topmost;
}

bool EventRouter::route(const platform::Event& event) {
  if (focus_ && !focus_->shown()) setFocus(nullptr);

  bool used = false;
  if (const auto* down = std::get_if<platform::PointerDown>(&event)) {
    press(down->position);
  } else if (const auto* moved = std::get_if<platform::PointerMove>(&event)) {
    move(moved->position);
  } else if (const auto* up = std::get_if<platform::PointerUp>(&event)) {
    release(up->position);
  } else if (const auto* wheel = std::get_if<platform::Wheel>(&event)) {
    // Here the test does the work: the search climbs, offering the notches to one control after
    // another, until `onWheel` returns true.
    controlAbove(hitTest(wheel->position), [&](Control& control) { return control.onWheel(wheel->notches); });
  } else if (!std::holds_alternative<platform::PauseChanged>(event)) {
    tell(focus_, [&](Control& control) { used = control.onKeyboard(event); });
  }
  return used;
}

void EventRouter::setFocus(Ref<Control> control) {
  // The new focus is stored before the old control is told, so `onFocusLost` already finds it in
  // place.
  if (control != focus_) tell(std::exchange(focus_, std::move(control)), &Control::onFocusLost);
}

void EventRouter::press(Vec2 point) {
  // Clears the last press if no release came. `pressed_` is set below only for an interactable
  // control and would otherwise keep its old value.
  endPress();
  const Ref<Object> hit = hitTest(point);
  const Ref<Control> control = controlAbove(hit);
  if (control != focus_) setFocus(nullptr);

  lastPoint_ = point;
  if (control && control->interactable) pressed_ = control;
  dragged_ = controlAbove(hit, [](Control& above) { return above.interactable && above.wantsDrag(); });
  const auto down = [&](Control& target) { target.onPointerDown(point); };
  tell(pressed_, down);
  // When both are the same control, it must hear of the press only once.
  if (dragged_ != pressed_) tell(dragged_, down);
}

void EventRouter::move(Vec2 point) {
  if (!dragged_ || !dragged_->shown()) return;
  if (!dragging_) {
    // `lastPoint_` stays put below the threshold, so small moves add up: from x = 100, 107 does
    // nothing, and 113 starts a drag with a delta of 13.
    if (glm::distance(point, lastPoint_) < kDragThreshold) return;
    dragging_ = true;
    // The drag belongs to another control, so the pressed one is let go and can no longer be
    // tapped.
    if (pressed_ != dragged_) tell(std::exchange(pressed_, nullptr), &Control::onPointerUp);
  }
  const Vec2 delta = point - std::exchange(lastPoint_, point);
  tell(dragged_, [&](Control& control) { control.onDrag(point, delta); });
}

void EventRouter::release(Vec2 point) {
  // Must be read before `endPress`, which clears both.
  const Ref<Control> tapped = dragging_ ? nullptr : pressed_;
  endPress();
  // The control may have been disabled or covered since the press, so both are checked again.
  if (tapped && tapped->interactable && tapped == controlAbove(hitTest(point))) tell(tapped, &Control::onTap);
}

void EventRouter::endPress() {
  // The flag and `pressed_` are cleared before their calls, so a repeated `endPress` sends
  // nothing.
  if (std::exchange(dragging_, false)) tell(dragged_, &Control::onDragEnd);
  dragged_ = nullptr;
  tell(std::exchange(pressed_, nullptr), &Control::onPointerUp);
}

}  // namespace engine
