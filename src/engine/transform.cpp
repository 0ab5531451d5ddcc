/*
 * Builds, chains, inverts and bounds 2D maps held as two axis vectors and an origin.
 */
#include "engine/transform.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          (*this)(inner.origin)};
}

std::optional<Transform> Transform::inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Refuses an infinite, NaN or denormal determinant as well as 0.
  if (!std::isnormal(determinant)) return std::nullopt;
  Transform inverted{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // The origin is still 0 here, so this applies the inverted axes alone.
  inverted.origin = -inverted(origin);
  return inverted;
}

Rect Transform::bounds(const Rect& rect) const {
  const Vec2 size = rect.size();
  // Each extent sums what both sides add to it: 4 by 2 turned by 90 degrees gives about 2 by 4.
  return Rect::around((*this)(rect.center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace engine
