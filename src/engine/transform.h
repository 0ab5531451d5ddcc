#pragma once

#include <optional>

#include "engine/basics.h"

namespace engine {

/// A 2D affine map, given by where it takes the two axes and the origin.
struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

  /// Scales, then turns counter-clockwise, then moves.
  static Transform of(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1});

  Vec2 operator()(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  /// Applies `inner` first.
  Transform operator*(const Transform& inner) const;
  /// Nothing when a scale is 0.
  std::optional<Transform> inverse() const;
  /// The upright rectangle around the image of `rect`.
  Rect bounds(const Rect& rect) const;
};

}  // namespace engine
