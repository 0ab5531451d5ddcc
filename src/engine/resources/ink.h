#pragma once

#include <array>
#include <vector>

#include "engine/resources/picture_decoder.h"
#include "platform/geometry.h"

namespace engine {

/// Fans around the centre of a picture of `size` pixels, as fractions from its top left corner, that take in
/// every pixel that is not clear and the pixels that filtering blends it into: the picture cut into slices
/// from the centre to its edge, each slice as far out as its ink goes. Neighbouring fans share the points of
/// their shared edges, so that together they fill each pixel once. Empty for a small picture, for one whose
/// bands do not cover it, and where the fans would spare little.
std::vector<std::array<platform::Vec2, 5>> inkFansOf(const PictureDecoder::Bands& bands, glm::ivec2 size);

}  // namespace engine
