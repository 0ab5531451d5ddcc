#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/video_decoder.h"

namespace platform {

/// The decoder lives in a module of its own, which with its libraries takes as long to load as the window
/// takes to open, and holds the loader's lock meanwhile: the graphics driver would wait for it. A program
/// can hold the loading back until its first frame is shown, then load it on a thread of its own. Unless
/// held, the first `VideoFile` loads it.
void holdVideoLoading();
void startLoadingVideo();
/// False while the loading is held or goes on, so that nothing need wait for it.
bool videoLoaded();

/// The video module at a path. A module that cannot be loaded is one error line, and no file opens.
class VideoModule {
 public:
  explicit VideoModule(const std::filesystem::path& file);
  /// Throws `std::runtime_error` when the file holds no video, or the module was not loaded.
  std::unique_ptr<VideoDecoder> open(const std::filesystem::path& file) const;

 private:
  OpenVideo open_ = nullptr;
  std::string error_;
};

/// The pictures of an MP4 file. Opening it reads its index only; nothing is decoded until a picture is asked
/// for.
class VideoFile {
 public:
  /// Throws `std::runtime_error` when the file holds no video or the video module is missing.
  explicit VideoFile(const std::filesystem::path& file);
  ~VideoFile();

  double duration() const { return decoder_->duration(); }
  /// Moves `picture` to that moment, forwards or back. True if it changed. Throws when the file is corrupt.
  bool moveTo(double seconds) { return decoder_->moveTo(seconds); }
  const Bitmap& picture() const { return decoder_->picture(); }

 private:
  std::unique_ptr<VideoDecoder> decoder_;
};

}  // namespace platform
