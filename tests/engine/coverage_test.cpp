/*
 * Tests the fans that inkFansOf lays over the visible pixels of a picture so that its transparent
 * rest need not be drawn. One test checks by geometry that the fans take in the points where
 * filtering could read ink, and that they fill less than a set share of the picture. The other
 * draws a texture with its fans and then without them, and compares the two screens. Fan corners
 * are given as shares of the picture's size, from 0 to 1.
 */
#include "engine/resources/coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/render/painter.h"
#include "platform/window.h"

namespace engine {
namespace {

using platform::Bitmap;

/// Sixteen thin rays that fade outwards, as the light that turns behind a reward.
Bitmap sunburst(int side) {
  Bitmap bitmap = Bitmap::blank({side, side});
  const float half = side / 2.f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - half;
      // The turn is counted in sixteenths of a circle, so it is a whole number along the axis of a
      // ray. The next line turns the distance to the nearest axis back into radians: a ray reaches
      // 0.1 to each side, about half of the 0.39 between two axes.
      const float turn = std::atan2(d.y, d.x) / (2 * std::numbers::pi_v<float>)*16;
      const float off = std::abs(turn - std::round(turn)) * 2 * std::numbers::pi_v<float> / 16;
      const float radius = glm::length(d);
      if (radius >= half || off > 0.1f) continue;
      std::uint8_t* pixel = &bitmap.pixels[4 * (y * side + x)];
      pixel[0] = pixel[1] = 255;
      pixel[2] = 200;
      // Alpha falls from about 200 in the middle towards 1 at the rim. The added 1 keeps the
      // outermost pixels from rounding down to 0, so they still count as ink.
      pixel[3] = static_cast<std::uint8_t>(1 + 200 * (1 - radius / half));
    }
  }
  return bitmap;
}

Bitmap filled(glm::ivec2 size, std::uint8_t alpha) {
  Bitmap bitmap = Bitmap::blank(size);
  // Alpha is the fourth byte of a pixel, so the walk starts at 3; the colour bytes stay as they
  // were.
  for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = alpha;
  return bitmap;
}

std::vector<const std::uint8_t*> rowsOf(const Bitmap& bitmap) {
  std::vector<const std::uint8_t*> rows;
  // The pointers lead into the bitmap's own pixels, so the bitmap must outlive the rows.
  for (int y = 0; y < bitmap.size.y; ++y) rows.push_back(&bitmap.pixels[std::size_t(y) * bitmap.pitch()]);
  return rows;
}

bool inFan(const std::array<Vec2, 5>& fan, Vec2 p) {
  constexpr float kSlack = 1e-5f;
  const auto side = [](Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  };
  // The fan splits into triangles that share corner 0: 0-1-2, 0-2-3 and 0-3-4. A point is inside
  // one when it lies on the same side of its three edges; both signs are accepted, so the winding
  // does not matter, and the slack takes in points that rounding puts just off an edge.
  for (std::size_t k = 1; k + 1 < fan.size(); ++k) {
    const float s0 = side(fan[0], fan[k], p), s1 = side(fan[k], fan[k + 1], p),
                s2 = side(fan[k + 1], fan[0], p);
    if ((s0 >= -kSlack && s1 >= -kSlack && s2 >= -kSlack) || (s0 <= kSlack && s1 <= kSlack && s2 <= kSlack))
      return true;
  }
  return false;
}

float areaOf(const std::array<Vec2, 5>& fan) {
  float twice = 0;
  for (std::size_t k = 0; k < fan.size(); ++k) {
    const Vec2 a = fan[k], b = fan[(k + 1) % fan.size()];
    // The cross products add up to twice the signed area: the unit square gives 2, hence an area
    // of 1. The modulo closes the outline from the last corner to the first.
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

TEST(InkFans, TakeInAllThatFilteringReadsInkFromAndSpareMuchOfTheRest) {
  const struct {
    const char* name;
    Bitmap picture;
    float mostShare;  ///< Of the picture that the fans fill; 0 for none at all.
  } cases[] = {
      {"rays", sunburst(256), 0.7f},
      {"rays on a picture wider than high",
       [] {
         // The rays are 200 wide and sit in the middle of 320 columns, which leaves 60 clear on
         // each side.
         Bitmap wide = Bitmap::blank({320, 200});
         const Bitmap rays = sunburst(200);
         for (int y = 0; y < 200; ++y)
           std::copy_n(&rays.pixels[4 * y * 200], 4 * 200, &wide.pixels[4 * (y * 320 + 60)]);
         return wide;
       }(),
       0.6f},
      {"opaque", filled({256, 256}, 255), 0},
      {"faint all over", filled({256, 256}, 1), 0},
      {"too small to be worth it", sunburst(48), 0},
  };
  for (const auto& [name, picture, mostShare] : cases) {
    const auto fans = inkFansOf(rowsOf(picture), picture.size);
    if (mostShare == 0) {
      EXPECT_TRUE(fans.empty()) << name;
      continue;
    }
    ASSERT_FALSE(fans.empty()) << name;
    float share = 0;
    // Where fans overlap, the area counts twice, as it would be drawn twice.
    for (const auto& fan : fans) share += areaOf(fan);
    EXPECT_LT(share, mostShare) << name;

    // Filtering reads a pixel for any point less than a pixel from its centre, along each axis.
    const Vec2 size(picture.size);
    // A plain reference for the lambda to capture, as not every compiler lets a lambda capture a
    // structured binding.
    const Bitmap& image = picture;
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        // Those inside the ink are as far in as their neighbours.
        const auto inked = [&](int px, int py) {
          // Positions outside the picture count as inked, so a pixel on the border is not checked
          // merely for lying there.
          return px < 0 || py < 0 || px >= image.size.x || py >= image.size.y ||
                 image.pixels[4 * (py * image.size.x + px) + 3];
        };
        if (!inked(x, y) || (inked(x - 1, y) && inked(x + 1, y) && inked(x, y - 1) && inked(x, y + 1)))
          continue;
        // A pixel's centre is at x + 0.5, so filtering reads it from x - 0.5 to x + 1.5. The nine
        // points are the corners, edge middles and centre of that square, clamped to the picture
        // and divided into shares.
        for (const float dy : {-0.5f, 0.5f, 1.5f}) {
          for (const float dx : {-0.5f, 0.5f, 1.5f}) {
            const Vec2 point = glm::clamp(Vec2{x + dx, y + dy}, Vec2{0}, size) / size;
            ASSERT_TRUE(std::ranges::any_of(fans, [&](const auto& fan) { return inFan(fan, point); }))
                << name << ": " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(InkFans, DrawWhatOneRectangleDraws) {
  platform::Window window("test", {400, 400}, true);
  platform::Gpu& gpu = window.gpu();
  const Bitmap rays = sunburst(256);
  const auto texture = gpu.createTexture(rays.size);
  texture->update(rays, {0, 0});
  texture->inkFans = inkFansOf(rowsOf(rays), rays.size);
  ASSERT_FALSE(texture->inkFans.empty());

  PictureDecoder decoder;
  Painter painter(gpu, decoder);
  const auto draw = [&] {
    painter.beginFrame(1, true);
    painter.state = {Transform{}, platform::kWhite, std::nullopt};
    painter.quad(nullptr, {Vec2{0}, Vec2{400}}, Painter::kWhole, {0.2f, 0.3f, 0.6f, 1});
    // Turned, off centre and larger than the texture, with the edge of the screen cutting it.
    painter.state.toScreen = Transform::of({230, 190}, 17, Vec2{1.7f});
    for (const Blend blend : {Blend::kAlpha, Blend::kAdd})
      painter.quad(texture.get(), Rect::around(Vec2{0}, Vec2{256}), Painter::kWhole, {1, 1, 1, 0.6f}, blend);
    // The whole screen is replayed, so the pixels read back owe nothing to the drawing before.
    const PixelRect whole{glm::ivec2{0}, glm::ivec2{400}};
    painter.recorded().replay(gpu, {&whole, 1});
    return gpu.readPixels();
  };
  const Bitmap fanned = draw();
  // Counted before the second drawing is recorded. The larger number shows that the fans were
  // really used, without which equal pixels would prove nothing.
  const std::size_t drawn = painter.recorded().primitives().size();
  texture->inkFans.clear();
  const Bitmap whole = draw();
  EXPECT_GT(drawn, painter.recorded().primitives().size());
  // Cut into other triangles, the texture is sampled a hair elsewhere; a pixel left out or filled twice would
  // be off by far more.
  int most = 0;
  for (std::size_t i = 0; i < fanned.pixels.size(); ++i)
    most = std::max(most, std::abs(int(fanned.pixels[i]) - int(whole.pixels[i])));
  EXPECT_LE(most, 2);
}

}  // namespace
}  // namespace engine
