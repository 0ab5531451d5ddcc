#pragma once

#include <filesystem>
#include <memory>

#include "platform/bitmap.h"

namespace platform {

/// The pictures of an MP4 file. Opening it reads its index only; nothing is decoded until a picture is asked
/// for.
class VideoFile {
 public:
  /// Throws `std::runtime_error` when the file holds no video.
  explicit VideoFile(const std::filesystem::path& file);
  ~VideoFile();

  double duration() const;
  /// Moves `picture` to that moment, forwards or back. True if it changed. Throws when the file is corrupt.
  bool moveTo(double seconds);
  const Bitmap& picture() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
