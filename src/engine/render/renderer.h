#pragma once

#include <optional>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/world_graphics.h"
#include "engine/scene/shown.h"
#include "engine/ui/canvas.h"

namespace platform {
class Fonts;
}

namespace engine {

/// Draws the world through the camera, then the canvases over it: only where the frame differs from the last.
class Renderer {
 public:
  struct Counts {
    std::uint64_t frames = 0, changed = 0;
    double screensDrawn = 0;  ///< The damaged share of the screen, summed over the frames.
  };

  Renderer(platform::Gpu& gpu, platform::Fonts& fonts) : painter_(gpu, decoder_), fonts_(fonts) {}

  /// The pictures that a frame meets for the first time show from its next one on, unless it is `whole`.
  /// Whether anything has changed, which is when the frame needs presenting.
  bool draw(std::uint64_t frame, bool whole);
  /// Draws the last frame again whole, and tells where that differs from how it was drawn: by more than 1 in
  /// 255 in any channel.
  std::optional<std::string> differenceFromWhole();
  const Counts& counts() const { return counts_; }

 private:
  void drawWorld(const Camera& camera);
  /// Moves a graphic onto whole window pixels, so that slow motion changes the frame only as it shows.
  void place(Painter::State state);

  PictureDecoder decoder_;
  Painter painter_;
  platform::Fonts& fonts_;
  DisplayList shown_;
  Counts counts_;
  Shown<Camera> cameras_;
  Shown<WorldGraphic> worldGraphics_;
  Shown<Canvas> canvases_;
};

}  // namespace engine
