#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// Plays an MP4 clip by frame time into a render texture, which covers its object's rectangle.
class VideoPlayer : public Graphic {
 public:
  bool loop = false;

  void setClip(const std::string& path);
  /// A clip that cannot be loaded is one error line; it then counts as prepared, and as ended once played.
  void prepare();
  bool isPrepared() const;
  /// From the start; prepares first if need be.
  void play();
  void stop();
  bool isPlaying() const;
  /// Frees the render texture, so that no old frame shows.
  void releaseTexture();

  void draw(Painter& painter, const Rect& rect) override;
};

}  // namespace engine
