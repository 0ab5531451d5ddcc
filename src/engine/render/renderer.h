#pragma once

#include "engine/render/painter.h"
#include "engine/render/world_graphics.h"
#include "engine/scene/shown.h"
#include "engine/ui/canvas.h"

namespace engine {

/// Draws the world through the camera, then the canvases over it.
class Renderer {
 public:
  explicit Renderer(platform::Gpu& gpu) : painter_(gpu, decoder_) {}

  /// The pictures that a frame meets for the first time show from its next one on, unless it is `whole`.
  void draw(std::uint64_t frame, bool whole);

 private:
  void drawWorld(const Camera& camera);

  PictureDecoder decoder_;
  Painter painter_;
  Shown<Camera> cameras_;
  Shown<WorldGraphic> worldGraphics_;
  Shown<Canvas> canvases_;
};

}  // namespace engine
