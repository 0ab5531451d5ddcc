#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/planes.h"

namespace test {

/// A picture in planes of its own, without padding.
struct OwnPlanes {
  glm::ivec2 size{0};
  std::array<std::vector<std::uint8_t>, 3> planes;

  static OwnPlanes copy(const platform::Planes& from);
  /// The largest difference from `other` at any sample, or 256 when the sizes differ.
  int mostApart(const OwnPlanes& other) const;
};

/// A clip's pictures as FFmpeg decodes them, with when each is shown, and shrunk by its area filter when
/// `shrunkTo` is given.
struct ReferencePicture {
  double seconds;
  OwnPlanes planes;
};
std::vector<ReferencePicture> decodeWithFfmpeg(const std::filesystem::path& file,
                                               glm::ivec2 shrunkTo = {0, 0});

}  // namespace test
