#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace platform {

/// Shrinks a plane by area: each pixel made is the mean of the part of the plane that it covers. `to` is no
/// larger than `from` either way.
void shrinkPlane(const std::uint8_t* from, int fromPitch, glm::ivec2 fromSize, std::uint8_t* to, int toPitch,
                 glm::ivec2 toSize);

}  // namespace platform
