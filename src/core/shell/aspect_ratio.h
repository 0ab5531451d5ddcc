#pragma once

#include "engine/basics.h"

namespace game {

/// A screen's width and height in lowest terms.
struct AspectRatio {
  int width = 0, height = 0;

  static AspectRatio of(engine::Vec2 screen);
  bool operator==(const AspectRatio&) const = default;
};

/// How the game fits a screen shape that it knows.
struct ScreenFit {
  AspectRatio ratio;
  float match;    ///< For canvases: 0 keeps the width, 1 the height.
  float cameraZ;  ///< Of the lobby's camera.
};

/// Null for a shape that is not in the table.
const ScreenFit* findScreenFit(AspectRatio ratio);
/// The canvas match for a shape; `fallback`, after a log line, if it is not in the table.
float canvasMatch(AspectRatio ratio, float fallback);

}  // namespace game
