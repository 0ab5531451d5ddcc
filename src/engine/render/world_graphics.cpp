/*
 * Maps world units to screen pixels for a camera, and records sprites centred on their object's
 * origin.
 */
#include "engine/render/world_graphics.h"

#include <numbers>

#include "engine/scene/component_type.h"
#include "engine/shortcuts.h"

namespace engine {

COMPONENT(Camera) { FIELD(z); }

Transform Camera::toScreen() const {
  // A vertical field of 60 degrees: tan 30° on each side of the axis.
  const float visibleHeight = -z * 2 * std::numbers::inv_sqrt3_v<float>;
  // At a `z` of -11 about 12.7 units are visible, so 720 pixels give about 56.7 per unit.
  const float pixelsPerUnit = screenSize().y / visibleHeight;
  // Applied right to left: the camera's origin moves to 0, then scaling, then the shift to
  // mid-screen.
  return Transform::of(screenSize() / 2.f, 0, Vec2{pixelsPerUnit}) *
         Transform::of(-object().toWorld().origin);
}

COMPONENT(SpriteRenderer) {
  FIELD(sprite);
  FIELD(color);
  field("order", &Self::sortingOrder);
}

void SpriteRenderer::draw(Painter& painter) {
  if (sprite) painter.picture(sprite, Rect::around(Vec2{0}, sprite->size()), color);
}

}  // namespace engine
