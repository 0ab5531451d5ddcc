#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "platform/video_file.h"

namespace engine {

/// Plays an MP4 clip by frame time into a render texture, which covers its object's rectangle.
class VideoPlayer : public Graphic {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  bool loop = false;
  bool autoplay = false;  ///< Plays each time its object comes into view.

  void setClip(const std::string& path);
  /// A clip that cannot be loaded is one error line; it then counts as prepared, and as ended once played.
  /// While the video decoder is loaded in the background, `isPrepared` finishes the preparing once it is.
  void prepare();
  bool isPrepared();
  /// From the start; prepares first if need be.
  void play();
  /// The last frame stays in view.
  void stop();
  /// Also while it waits for the video decoder, which the program loads in the background.
  bool isPlaying() const { return playing_ || playsOnceLoaded_; }
  /// Frees the render texture, so that no old frame shows.
  void releaseTexture();

  void draw(Painter& painter, const Rect& rect) override;

 private:
  struct Clip;
  struct RenderTexture;

  void onShown() override;
  void onHidden() override;
  void onFrame() override;
  void renderFrame(platform::Gpu& gpu);

  std::string path_;
  std::shared_ptr<Clip> clip_;
  std::optional<platform::VideoClaim> claim_;  ///< From the moment a clip is asked for until it has played.
  std::unique_ptr<RenderTexture> target_;  ///< Made at the first drawing, so that nothing unseen is decoded.
  double time_ = 0;
  bool prepared_ = false;
  bool preparing_ = false;
  bool playing_ = false;
  bool playsOnceLoaded_ = false;
  bool showsFrame_ = false;
};

}  // namespace engine
