#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

/// One coded picture of the track, where it lies in the file and when it is shown.
struct VideoSample {
  std::uint64_t offset = 0;
  std::uint32_t size = 0;
  std::int64_t shownAt = 0;  ///< In the track's time scale, from the first picture on.
  bool key = false;
};

/// What is needed to decode the first H.264 track of an MP4 file.
struct VideoIndex {
  glm::ivec2 size{0};
  std::uint32_t timeScale = 0;
  std::uint64_t duration = 0;
  int lengthSize = 4;                       ///< Of the length that comes before each unit of a sample.
  std::vector<std::uint8_t> parameterSets;  ///< Each after a start code, as the decoder takes them.
  std::vector<VideoSample> samples;         ///< In the order they are decoded.
};

/// Fills the whole of `into` from the file at `offset`, or throws.
using ReadBytes = std::function<void(std::uint64_t offset, std::span<std::uint8_t> into)>;

/// Adds the units of a sample, each after its length, to `stream` each after a start code, as the decoder
/// takes them. Throws `std::runtime_error` when a length runs past the sample's end.
void appendUnits(std::span<const std::uint8_t> sample, int lengthSize, std::vector<std::uint8_t>& stream);

/// Reads the index of a file of `fileSize` bytes. Every count, size and offset in it is checked against the
/// file; throws `std::runtime_error` when it holds no H.264 track that can be read.
VideoIndex readVideoIndex(std::uint64_t fileSize, const ReadBytes& read);

}  // namespace platform
