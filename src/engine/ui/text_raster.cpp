/*
 * Chooses the pixel size for a text's glyphs and maps them back into the text's units. The
 * constructor settles between two modes, sharp and scaled, and `toPixels` and `place` then follow
 * that choice through `unitsPerPixel_`.
 */
#include "engine/ui/text_raster.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kFewestPixels = 8;
constexpr float kMostPixels = 256;
constexpr float kSizesPerDoubling = 2;

bool isUprightAndEven(const Transform& transform) {
  constexpr float kTolerance = 1e-4f;
  return transform.xAxis.x > 0 && std::abs(transform.xAxis.x - transform.yAxis.y) < kTolerance &&
         std::abs(transform.xAxis.y) < kTolerance && std::abs(transform.yAxis.x) < kTolerance;
}

// Rounds up to half-octave steps, so glyphs are shrunk rather than enlarged between the bounds: 30
// gives 2^(10/2) = 32, and 20 gives 2^4.5, about 22.6, which the constructor rounds to 23.
float nextFixedSize(float pixels) {
  const float bounded = std::clamp(pixels, kFewestPixels, kMostPixels);
  return std::exp2(std::ceil(std::log2(bounded) * kSizesPerDoubling) / kSizesPerDoubling);
}

}  // namespace

float TextRaster::scaleOf(const Transform& toScreen, float density) {
  return std::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)) * density;
}

TextRaster::TextRaster(const Transform& toScreen, float density, float fontSize, bool scaleIsSteady)
    : origin_(toScreen.origin * density) {
  const float scale = scaleOf(toScreen, density);
  const float wanted = fontSize * scale;
  sharp_ = scaleIsSteady && isUprightAndEven(toScreen) && wanted >= kFewestPixels && wanted <= kMostPixels;
  pixels_ = static_cast<int>(std::lround(sharp_ ? wanted : nextFixedSize(wanted)));
  // When sharp, one raster pixel is exactly one display pixel, even though `pixels_` was rounded.
  unitsPerPixel_ = sharp_ ? 1 / scale : fontSize / static_cast<float>(pixels_);
}

int TextRaster::toPixels(float units) const {
  return units > 0 ? std::max(1, static_cast<int>(std::lround(units / unitsPerPixel_))) : 0;
}

Rect TextRaster::place(const Rect& area, Vec2 pen) const {
  // Rounding happens in display pixels with the origin included, then is undone.
  if (sharp_) pen = (glm::round(origin_ + pen / unitsPerPixel_) - origin_) * unitsPerPixel_;
  return {pen + area.min * unitsPerPixel_, pen + area.max * unitsPerPixel_};
}

}  // namespace engine
