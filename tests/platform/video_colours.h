#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gpu.h"
#include "platform/planes.h"

namespace test {

/// Colours as the clips hold them, and as they must be drawn; the last is one that another conversion would
/// shift by several levels.
struct VideoColour {
  std::uint8_t y, u, v;
  std::array<int, 3> rgb;
};
inline constexpr VideoColour kVideoColours[]{{126, 128, 128, {128, 128, 128}},
                                             {81, 90, 240, {254, 0, 0}},
                                             {145, 54, 34, {0, 255, 1}},
                                             {100, 150, 160, {149, 63, 142}}};

/// A picture of one colour, its planes in memory of its own with rows longer than the picture, as a
/// decoder's are.
struct OneColour {
  OneColour(glm::ivec2 size, const VideoColour& colour)
      : luma(std::size_t(kPitch) * size.y, colour.y),
        u(std::size_t(kPitch) * platform::Planes::colourSize(size).y, colour.u),
        v(std::size_t(kPitch) * platform::Planes::colourSize(size).y, colour.v),
        planes{size, {luma.data(), u.data(), v.data()}, {kPitch, kPitch, kPitch}} {}

  static constexpr int kPitch = 128;
  std::vector<std::uint8_t> luma, u, v;
  platform::Planes planes;
};

/// Uploads one colour into `video` and begins a frame cleared to black, for the colour to be drawn over.
inline void beginFrameOfOneColour(platform::Gpu& gpu, platform::Texture& video, const VideoColour& colour) {
  video.update(OneColour(video.size(), colour).planes);
  gpu.beginFrame();
  gpu.beginArea({platform::Vec2{0}, gpu.screenSize()}, platform::kBlack);
}

}  // namespace test
