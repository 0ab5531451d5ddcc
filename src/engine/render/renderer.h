#pragma once

#include "engine/render/painter.h"
#include "engine/render/world_graphics.h"
#include "engine/scene/shown.h"
#include "engine/ui/canvas.h"

namespace engine {

/// Draws the world through the camera, then the canvases over it.
class Renderer {
 public:
  explicit Renderer(platform::Gpu& gpu) : painter_(gpu) {}

  void draw();

 private:
  void drawWorld(const Camera& camera);

  Painter painter_;
  Shown<Camera> cameras_;
  Shown<WorldGraphic> worldGraphics_;
  Shown<Canvas> canvases_;
};

}  // namespace engine
