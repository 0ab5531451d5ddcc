#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/h264/mp4_index.h"

/// Reads the input as an MP4 file's index, and each of its samples as units for the decoder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  platform::VideoIndex index;
  try {
    index = platform::readVideoIndex(size, [&](std::uint64_t offset, std::span<std::uint8_t> into) {
      // The reader asks only for what lies within the file.
      if (offset > size || into.size() > size - offset) std::abort();
      std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
    });
  } catch (const std::runtime_error&) {
    return 0;
  }
  // What it gives is whole, and within the file.
  if (index.samples.empty() || !index.samples.front().key || index.timeScale == 0) std::abort();
  if (index.size.x < 1 || index.size.y < 1) std::abort();
  std::vector<std::uint8_t> stream;
  for (const platform::VideoSample& sample : index.samples) {
    if (sample.size == 0 || sample.offset > size || sample.size > size - sample.offset) std::abort();
    stream.clear();
    try {
      platform::appendUnits(file.subspan(sample.offset, sample.size), index.lengthSize, stream);
    } catch (const std::runtime_error&) {
      continue;
    }
    if (stream.size() < 5 || stream[0] != 0 || stream[3] != 1) std::abort();
  }
  return 0;
}
