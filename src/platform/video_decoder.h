#pragma once

#include "platform/planes.h"

namespace platform {

/// What the video module gives for a file; `VideoFile` is its face to the program.
class VideoDecoder {
 public:
  VideoDecoder() = default;
  virtual ~VideoDecoder() = default;
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  virtual double duration() const = 0;
  /// The clip's own size, in pixels.
  virtual glm::ivec2 size() const = 0;
  /// Pictures from the next one on are no larger than `most`, scaled down with the same shape.
  virtual void shrinkTo(glm::ivec2 most) = 0;
  virtual bool moveTo(double seconds) = 0;
  virtual glm::ivec2 pictureSize() const = 0;
  /// The decoder's own planes of the picture, until the next `moveTo`; none before the first.
  virtual Planes picture() const = 0;
};

/// The module's one entry point. Gives an owning pointer; throws `std::runtime_error` when the file holds no
/// video.
using OpenVideo = VideoDecoder* (*)(const char* file);
inline constexpr const char* kOpenVideoSymbol = "talvorineOpenVideo";
inline constexpr const char* kVideoModuleName = "talvorine-video.so";

}  // namespace platform
