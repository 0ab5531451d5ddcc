#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace engine {

/// The rows of a picture of `size` pixels, RGBA with straight alpha, top first.
using PixelRows = std::span<const std::uint8_t* const>;

/// The upright part around the centre where every pixel is opaque, as fractions; empty if the centre is not.
/// What it covers need not be drawn.
platform::Rect opaquePartOf(PixelRows rows, glm::ivec2 size);

/// Fans around the centre of a picture, as fractions from its top left corner, that take in every pixel that
/// is not clear and the pixels that filtering blends it into: the picture cut into slices from the centre to
/// its edge, each slice as far out as its ink goes. Neighbouring fans share the points of their shared edges,
/// so that together they fill each pixel once. Empty for a small picture and where the fans would spare
/// little.
std::vector<std::array<platform::Vec2, 5>> inkFansOf(PixelRows rows, glm::ivec2 size);

}  // namespace engine
