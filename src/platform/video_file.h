#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/video_decoder.h"

namespace platform {

/// The video module at a path. A module that cannot be loaded is one error line, and no file opens.
class VideoModule {
 public:
  explicit VideoModule(const std::filesystem::path& file);
  ~VideoModule();
  VideoModule(const VideoModule&) = delete;
  VideoModule& operator=(const VideoModule&) = delete;

  /// Throws `std::runtime_error` when the file holds no video, or the module was not loaded.
  std::unique_ptr<VideoDecoder> open(const std::filesystem::path& file) const;

 private:
  void* handle_ = nullptr;
  OpenVideo open_ = nullptr;
  std::string error_;
};

/// The module beside the program holds the loader's lock while it loads, which the window's opening also
/// takes. The program holds the loading back until its first frame is shown, and from then on loads
/// it on a thread of its own, so that a clip asked for holds up no frame. By default it loads where it is
/// first needed, so that a run shows a clip from the same frame on each time.
void holdVideoLoading();
void startLoadingVideo();
void loadVideoWhereNeeded();

/// Keeps the module beside the program loaded: the first claim loads it, and once the last is gone it is
/// unloaded, with the decoder.
class VideoClaim {
 public:
  VideoClaim();

  /// False while the loading is held or goes on, so that nothing need wait for it.
  bool ready();
  /// Waits for the loading.
  const VideoModule& module();

 private:
  struct Loading;
  static std::shared_ptr<const Loading> join(bool evenIfHeld);

  std::shared_ptr<const Loading> loading_;
};

/// The pictures of an MP4 file. Opening it reads its index only; nothing is decoded until a picture is asked
/// for.
class VideoFile {
 public:
  /// Throws `std::runtime_error` when the file holds no video or the video module is missing.
  explicit VideoFile(const std::filesystem::path& file);
  ~VideoFile();

  double duration() const { return decoder_->duration(); }
  glm::ivec2 size() const { return decoder_->size(); }
  /// Takes effect from the next picture that `moveTo` makes.
  void shrinkTo(glm::ivec2 most) { decoder_->shrinkTo(most); }
  /// Moves the picture to that moment, forwards or back. True if it changed. Throws when the file is corrupt.
  bool moveTo(double seconds) { return decoder_->moveTo(seconds); }
  glm::ivec2 pictureSize() const { return decoder_->pictureSize(); }
  /// The decoder's own, so that no copy of the picture need be made; until the next `moveTo`.
  Planes planes() const { return decoder_->picture(); }
  /// In the colours that it is drawn with.
  Bitmap picture() const { return toBitmap(planes()); }

 private:
  VideoClaim claim_;  ///< Outlives the decoder, whose code is in the module.
  std::unique_ptr<VideoDecoder> decoder_;
};

}  // namespace platform
