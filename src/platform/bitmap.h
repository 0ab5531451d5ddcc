#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace platform {

/// RGBA bytes with straight alpha, top row first.
struct Bitmap {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> pixels;

  /// All transparent.
  static Bitmap blank(glm::ivec2 size) {
    return {size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
  }
  int pitch() const { return 4 * size.x; }
};

/// Reads no more than the file's header.
std::optional<glm::ivec2> readPngSize(const std::filesystem::path& file);
std::optional<Bitmap> readPng(const std::filesystem::path& file);
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace platform
