/*
 * Reduces a screen size to lowest terms and looks it up in a table of known shapes, which holds
 * the canvas match and the depth of the lobby's camera. Only an exact ratio is found, so a shape
 * that is one pixel off counts as unknown.
 */
#include "core/shell/aspect_ratio.h"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

constexpr float kWidth = 0, kHeight = 1;
constexpr float kNear = -11, kFar = -12.49f;

// A ratio has to be entered in lowest terms, width first, or it is never found: 1080 by 2340 has
// the divisor 180 and is looked up as {6, 13}.
constexpr ScreenFit kScreenFits[] = {
    {{1, 2}, kWidth, kFar},       {{2, 3}, kHeight, kNear},     {{3, 4}, kHeight, kNear},
    {{5, 8}, kHeight, kNear},     {{6, 13}, kWidth, kFar},      {{9, 16}, kWidth, kNear},
    {{18, 37}, kWidth, kFar},     {{40, 71}, kWidth, kNear},    {{48, 101}, kWidth, kFar},
    {{207, 448}, kWidth, kFar},   {{375, 667}, kWidth, kNear},  {{375, 812}, kWidth, kFar},
    {{512, 683}, kHeight, kNear}, {{1080, 2273}, kWidth, kFar},
};

}  // namespace

AspectRatio AspectRatio::of(engine::Vec2 screen) {
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  // The divisor is 0 only for a screen of 0 by 0, where the lower bound of 1 prevents a division
  // by zero.
  const int divisor = std::max(1, std::gcd(height, width));
  return {width / divisor, height / divisor};
}

const ScreenFit* findScreenFit(AspectRatio ratio) {
  const ScreenFit* fit = std::ranges::find(kScreenFits, ratio, &ScreenFit::ratio);
  return fit == std::end(kScreenFits) ? nullptr : fit;
}

float canvasMatch(AspectRatio ratio, float fallback) {
  if (const ScreenFit* fit = findScreenFit(ratio)) return fit->match;
  engine::logDebug("Dont Know this Resolution \n OnX = {}, OnY  = {}", ratio.width, ratio.height);
  return fallback;
}

}  // namespace game
