#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace platform {

/// RGBA bytes with straight alpha, top row first.
struct Bitmap {
  /// Large pictures travel in bands of this height: fresh memory for a whole one costs more than decoding it.
  static constexpr int kBandRows = 32;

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
/// Hands over the rows a band at a time, each with the number of its top row. Throws `std::runtime_error`
/// when the file is corrupt.
void readPng(const std::filesystem::path& file, const std::function<void(Bitmap, int)>& takeBand);
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace platform
