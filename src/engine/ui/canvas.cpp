/*
 * Walks the objects of a canvas and hands their graphics to a visitor, with the transform, tint
 * and clip gathered on the way down. Drawing and hit testing share this walk and differ only in
 * the looks that controls add. The other functions climb the parents to the nearest canvas to
 * convert between an object's units and screen pixels.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/scene/component_type.h"
#include "engine/shortcuts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// How far a list row's badges and shadows may reach beyond the row.
constexpr Vec2 kRowOverhang{60};

Transform toParent(const Object& object, const Rect& parentRect) {
  return Transform::of(object.anchorIn(parentRect) + object.position, object.rotation, object.scale);
}

// Rectangles that do not meet give an empty one, not one with swapped corners.
Rect intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

// `state` is a copy, so what an object changes reaches its children but not its siblings.
void walk(const Object& object, const Rect& rect, Painter::State state, Canvas::Pass pass,
          const Canvas::Visitor& visitor) {
  const Color& tint = object.tint;
  state.tint = state.tint * Color{saturate(tint.r), saturate(tint.g), saturate(tint.b), saturate(tint.a)};
  if (const auto* control = pass == Canvas::Pass::kDraw ? object.find<Control>() : nullptr) {
    control->decorate(state);
  }
  if (auto* graphic = object.find<Graphic>()) visitor(*graphic, rect, state);
  if (object.childCount() == 0) return;

  // This comes after the object's own graphic, so the clip binds only what is below. A nested clip
  // can shrink the outer one but not widen it.
  if (object.find<Clip>()) {
    const Rect bounds = state.toScreen.bounds(rect);
    state.clip = intersection(bounds, state.clip.value_or(bounds));
  }
  std::optional<Rect> rowsInView;
  // Rows are skipped only in a layout under some clip. Without an inverse nothing is skipped.
  if (const auto fromScreen = state.clip && object.find<Layout>() ? state.toScreen.inverse() : std::nullopt) {
    const Rect view = fromScreen->bounds(*state.clip);
    rowsInView = {view.min - kRowOverhang, view.max + kRowOverhang};
  }
  for (const auto& child : object.childList()) {
    if (!child->active()) continue;
    const Rect childRect = child->rectIn(rect);
    const Vec2 pivot = child->anchorIn(rect) + child->position;
    // `childRect` is measured from the child's pivot; adding the pivot gives this object's units.
    // The child's own turn and scale are not counted.
    if (rowsInView && !rowsInView->overlaps({pivot + childRect.min, pivot + childRect.max})) continue;
    if (child->find<Canvas>()) continue;
    walk(*child, childRect, {state.toScreen * toParent(*child, rect), state.tint, state.clip}, pass, visitor);
  }
}

}  // namespace

COMPONENT(Canvas) {
  field("order", &Self::sortingOrder);
  FIELD(match);
}

float Canvas::scaleFactor() const {
  const Ref<Object> parent = object().parent();
  if (const Canvas* outer = parent ? canvasOf(*parent) : nullptr) return outer->scaleFactor();
  const Vec2 ratio = screenSize() / kReferenceSize;
  // A 1440 by 1920 screen has the ratios 2 and 1.5, so a `match` of 0 gives 2, and 0.5 gives 1.75.
  return std::lerp(ratio.x, ratio.y, match);
}

Transform Canvas::toScreen() const { return Transform::of(screenSize() / 2.f, 0, Vec2{scaleFactor()}); }

void Canvas::fitScreen() {
  object().anchors = {Vec2{0.5f}, Vec2{0.5f}};
  object().setSize(screenSize() / scaleFactor());
}

void Canvas::visit(Pass pass, const Visitor& visitor) const {
  walk(object(), object().rect(), {toScreen()}, pass, visitor);
}

Canvas* canvasOf(const Object& object) {
  if (auto* canvas = object.find<Canvas>()) return canvas;
  const Ref<Object> parent = object.parent();
  return parent ? canvasOf(*parent) : nullptr;
}

Transform toScreen(const Object& object) {
  // A canvas starts afresh from the screen, so what lies above a nested one does not move it.
  if (const auto* canvas = object.find<Canvas>()) return canvas->toScreen();
  const Ref<Object> parent = object.parent();
  return parent ? toScreen(*parent) * toParent(object, parent->rect()) : Transform{};
}

void placeAtScreenPoint(Object& object, Vec2 point) {
  const Object& parent = *object.parent();
  // Undoes `toParent`, which adds the anchor. The object must have a parent; if that one's
  // transform has no inverse, the object stays put.
  if (const auto fromScreen = toScreen(parent).inverse()) {
    object.position = (*fromScreen)(point)-object.anchorIn(parent.rect());
  }
}

}  // namespace engine
