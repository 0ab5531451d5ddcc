#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace engine {

/// The root of an interface that fills the screen. One under another is drawn on its own, by its own order.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{720, 1280};

  int sortingOrder = 0;
  /// 0 keeps the reference width, 1 the reference height. A nested canvas follows the outermost.
  float match = 0;

  /// Screen pixels to one unit.
  float scaleFactor() const;
  Transform toScreen() const;
  /// Sizes the object to the screen.
  void fitScreen();

 private:
  void onShown() override { fitScreen(); }
};

/// The nearest canvas at or above `object`.
Canvas* canvasOf(const Object& object);
/// From the units of an object on a canvas to screen pixels.
Transform toScreen(const Object& object);
/// Moves an object on a canvas so that its pivot lies at a point of the screen.
void placeAtScreenPoint(Object& object, Vec2 point);

}  // namespace engine
