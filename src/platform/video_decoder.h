#pragma once

#include "platform/bitmap.h"

namespace platform {

/// What the video module gives for a file; `VideoFile` is its face to the program.
class VideoDecoder {
 public:
  VideoDecoder() = default;
  virtual ~VideoDecoder() = default;
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  virtual double duration() const = 0;
  virtual bool moveTo(double seconds) = 0;
  virtual const Bitmap& picture() const = 0;
};

/// The module's one entry point. Gives an owning pointer; throws `std::runtime_error` when the file holds no
/// video.
using OpenVideo = VideoDecoder* (*)(const char* file);
inline constexpr const char* kOpenVideoSymbol = "talvorineOpenVideo";
inline constexpr const char* kVideoModuleName = "talvorine-video.so";

}  // namespace platform
