/*
 * Turns a video picture of three planes into an RGBA bitmap on the CPU, in integer arithmetic.
 */
#include "platform/planes.h"

#include <algorithm>

namespace platform {

Bitmap toBitmap(const Planes& planes) {
  // BT.601's coefficients for the limited range, in 1/65536ths: 1/256ths would be a level off at the ends.
  constexpr int kLuma = 76309, kRedFromV = 104597, kGreenFromU = 25675, kGreenFromV = 53279,
                kBlueFromU = 132201;
  // Adding 32768, half a unit, makes the shift round to nearest. Luma of 255 with neutral colour
  // comes to 278, hence the clamp.
  const auto byte = [](int scaled) {
    return static_cast<std::uint8_t>(std::clamp((scaled + 32768) >> 16, 0, 255));
  };

  Bitmap bitmap = Bitmap::blank(planes.size);
  std::uint8_t* pixel = bitmap.pixels.data();
  for (int y = 0; y < planes.size.y; ++y) {
    const std::uint8_t* luma = planes.rows[0] + std::ptrdiff_t{planes.pitch[0]} * y;
    // One colour row serves two rows of pixels: at a height of 5 the last row, 4, reads colour row
    // 2, the last of three.
    const std::uint8_t* u = planes.rows[1] + std::ptrdiff_t{planes.pitch[1]} * (y / 2);
    const std::uint8_t* v = planes.rows[2] + std::ptrdiff_t{planes.pitch[2]} * (y / 2);
    for (int x = 0; x < planes.size.x; ++x, pixel += 4) {
      const int c = kLuma * (luma[x] - 16), d = u[x / 2] - 128, e = v[x / 2] - 128;
      pixel[0] = byte(c + kRedFromV * e);
      pixel[1] = byte(c - kGreenFromU * d - kGreenFromV * e);
      pixel[2] = byte(c + kBlueFromU * d);
      pixel[3] = 255;
    }
  }
  return bitmap;
}

}  // namespace platform
