#pragma once

#include "platform/geometry.h"
#include "platform/log.h"

namespace engine {

using platform::Color;
using platform::kBlack;
using platform::kGray;
using platform::kTransparent;
using platform::kWhite;
using platform::logDebug;
using platform::logError;
using platform::logWarning;
using platform::Rect;
using platform::Vec2;

/// From channels of 0 to 255.
constexpr Color rgb(float red, float green, float blue, float alpha = 255) {
  return {red / 255, green / 255, blue / 255, alpha / 255};
}

/// Steps `value` towards `target` without ever passing it, however long the frame was.
inline float moveTowards(float value, float target, float step) {
  if (value < target) return value + step < target ? value + step : target;
  return value - step > target ? value - step : target;
}

/// Clamps to 0..1; NaN gives 0.
inline float saturate(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

}  // namespace engine
