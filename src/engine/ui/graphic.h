#pragma once

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace engine {

/// Something drawn on a canvas within its object's rectangle. Later siblings and children draw over it.
class Graphic : public Component {
 public:
  Color color;
  /// The topmost graphic under the pointer takes the tap, even when transparent, and hands it to the nearest
  /// control at or above its object.
  bool takesTaps = true;

  virtual void draw(Painter& painter, const Rect& rect) = 0;
  /// The size it would like, for a `SizeFitter`.
  virtual Vec2 preferredSize() { return object().size(); }
};

}  // namespace engine
