#pragma once

#include <array>
#include <cstdint>

#include "platform/bitmap.h"

namespace platform {

/// A picture as video holds it: a plane of brightness, then two of colour at half its width and height
/// (rounded up), BT.601 with the limited range. It points into memory that its maker owns.
struct Planes {
  glm::ivec2 size{0};
  std::array<const std::uint8_t*, 3> rows{};
  std::array<int, 3> pitch{};

  static glm::ivec2 colourSize(glm::ivec2 size) { return (size + 1) / 2; }
};

/// The colours that the renderer draws the planes with.
Bitmap toBitmap(const Planes& planes);

}  // namespace platform
