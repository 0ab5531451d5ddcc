#pragma once

#include <functional>

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace engine {

class Graphic;

/// The root of an interface that fills the screen. One under another is drawn on its own, by its own order.
class Canvas : public Component {
 public:
  /// Controls change how they look, not where they are hit.
  enum class Pass { kDraw, kHitTest };
  using Visitor = std::function<void(Graphic&, const Rect&, const Painter::State&)>;

  static constexpr Vec2 kReferenceSize{720, 1280};

  int sortingOrder = 0;
  /// 0 keeps the reference width, 1 the reference height. A nested canvas follows the outermost.
  float match = 0;

  /// Screen pixels to one unit.
  float scaleFactor() const;
  Transform toScreen() const;
  /// Sizes the object to the screen.
  void fitScreen();
  /// Calls `visitor` for its graphics, back to front, but for list rows that are scrolled out of view.
  void visit(Pass pass, const Visitor& visitor) const;

 private:
  void onShown() override { fitScreen(); }
  void onFrame() override { fitScreen(); }
};

/// The nearest canvas at or above `object`.
Canvas* canvasOf(const Object& object);
/// From the units of an object on a canvas to screen pixels.
Transform toScreen(const Object& object);
/// Moves an object on a canvas so that its pivot lies at a point of the screen.
void placeAtScreenPoint(Object& object, Vec2 point);

}  // namespace engine
