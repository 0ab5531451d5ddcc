/*
 * Keeps an offset from the start and moves the content to match it in the layout pass. Drags, the
 * wheel and inertia change the offset and ask for a layout; placeContent() then clamps it, so
 * until that pass it may lie outside the range.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component_type.h"
#include "engine/shortcuts.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kWheelStep = 110;
constexpr float kSpeedKeptAfterASecond = 0.06f;
constexpr float kRestingSpeed = 10;
/// How quickly the speed follows the finger, a second; a finger that rests before lifting throws nothing.
constexpr float kSpeedResponse = 20;

}  // namespace

COMPONENT(Clip) {}

COMPONENT(ScrollView) {
  FIELD(content);
  FIELD(horizontal);
  FIELD(centered);
}

float ScrollView::range() const {
  const Vec2 excess = content->rect().size() - content->parent()->rect().size();
  return std::max(0.f, horizontal ? excess.x : excess.y);
}

void ScrollView::setOffset(float offset) {
  velocity_ = 0;
  offset_ = offset;
  object().invalidateLayout();
}

void ScrollView::scrollBy(float distance) {
  offset_ += distance;
  object().invalidateLayout();
}

void ScrollView::placeContent() {
  if (!content) return;
  const float wanted = std::exchange(offset_, std::clamp(offset_, 0.f, range()));
  // Reaching either end stops the inertia, which would otherwise go on pushing against it.
  if (wanted != offset_) velocity_ = 0;

  const Rect view = content->parent()->rect();
  const Rect rect = content->rect();
  const Vec2 anchor = content->anchorIn(view);
  const Vec2 margin = centered && range() == 0 ? (view.size() - rect.size()) / 2.f : Vec2{0};
  if (horizontal) {
    content->position.x = view.min.x + margin.x - offset_ - rect.min.x - anchor.x;
  } else {
    content->position.y = view.max.y - margin.y + offset_ - rect.max.y - anchor.y;
  }
}

void ScrollView::onDrag(Vec2 point, Vec2 delta) {
  const auto fromScreen = toScreen(object()).inverse();
  if (!fromScreen) return;
  // Both points are converted, so that the movement is in the object's own units at any canvas
  // scale.
  const Vec2 moved = (*fromScreen)(point) - (*fromScreen)(point - delta);
  const float distance = horizontal ? -moved.x : moved.y;
  dragging_ = true;
  draggedThisFrame_ += distance;
  scrollBy(distance);
}

bool ScrollView::onWheel(float notches) {
  if (range() <= 0) return false;
  setOffset(offset_ - notches * kWheelStep);
  return true;
}

void ScrollView::onFrame() {
  // One frame may bring several drags, so their sum is taken, and cleared even if no time has
  // passed.
  const float dragged = std::exchange(draggedThisFrame_, 0);
  if (deltaTime() <= 0) return;
  if (dragging_) {
    // In a frame of 0.02 seconds the speed covers 0.4 of the gap: from 0 towards 1000 it becomes
    // 400, then 640.
    velocity_ = std::lerp(velocity_, dragged / deltaTime(), saturate(kSpeedResponse * deltaTime()));
  } else if (std::abs(velocity_) > kRestingSpeed) {
    scrollBy(velocity_ * deltaTime());
    // The power makes the slowing independent of the frame rate: 1000 falls to 60 after a second,
    // however many frames that took.
    velocity_ *= std::pow(kSpeedKeptAfterASecond, deltaTime());
  }
}

void ScrollView::onHidden() {
  dragging_ = false;
  velocity_ = 0;
}

}  // namespace engine
