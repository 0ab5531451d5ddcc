#pragma once

#include "engine/transform.h"

namespace engine {

/// The pixel size at which a text's glyphs are rasterised, and how they are laid onto the display.
///
/// A text at rest gets glyphs of the very size it has on the display, on whole pixels, which is sharp. One
/// that is turned, squeezed or changing its size takes the next of a few fixed sizes and scales them freely,
/// which neither jitters nor fills the atlas.
class TextRaster {
 public:
  /// Display pixels to one unit, along the axis that has more.
  static float scaleOf(const Transform& toScreen, float density);

  TextRaster(const Transform& toScreen, float density, float fontSize, bool scaleIsSteady);

  int pixels() const { return pixels_; }
  /// A length above 0 takes at least one pixel.
  int toPixels(float units) const;
  /// Where a glyph's `area` goes for a pen position, in the text's units.
  Rect place(const Rect& area, Vec2 pen) const;

 private:
  int pixels_;
  float unitsPerPixel_;
  Vec2 origin_;  ///< In display pixels.
  bool sharp_;
};

}  // namespace engine
