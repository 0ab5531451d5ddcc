#pragma once

#include <algorithm>
#include <glm/common.hpp>

#include "platform/geometry.h"

namespace platform {

/// Where the screen (y up) lies in a window (y down): centred, as large as fits, its corner on a whole pixel.
class Letterbox {
 public:
  Letterbox(Vec2 screen, Vec2 window) : scale_(std::min(window.x / screen.x, window.y / screen.y)) {
    const Vec2 margin = (window - screen * scale_) / 2.f;
    bottomLeft_ = glm::round(Vec2{margin.x, window.y - margin.y});
  }

  float scale() const { return scale_; }
  Vec2 toWindow(Vec2 point) const { return bottomLeft_ + Vec2{point.x, -point.y} * scale_; }
  Vec2 toScreen(Vec2 point) const { return Vec2{point.x - bottomLeft_.x, bottomLeft_.y - point.y} / scale_; }

 private:
  float scale_;
  Vec2 bottomLeft_;
};

}  // namespace platform
