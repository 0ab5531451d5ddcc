#pragma once

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace engine {

inline constexpr float kPixelsPerWorldUnit = 100;

/// Looks at the world from its object's position, `-z` units away.
class Camera : public Component {
 public:
  float z = -11;

  /// From world units to screen pixels.
  Transform toScreen() const;
};

/// Something drawn in the world, behind every canvas, even where its object hangs under one.
class WorldGraphic : public Component {
 public:
  int sortingOrder = 0;  ///< Higher is in front; equals are drawn in tree order.
  Color color;

  /// Draws in picture pixels around the object's origin.
  virtual void draw(Painter& painter) = 0;
};

/// A picture in the world, centred on its object.
class SpriteRenderer : public WorldGraphic {
 public:
  Sprite sprite;

  void setSprite(std::string_view path) { sprite = loadSprite(path); }
  void draw(Painter& painter) override;
};

}  // namespace engine
