#include "engine/render/renderer.h"

#include "engine/ui/graphic.h"

namespace engine {

void Renderer::draw(std::uint64_t frame, bool whole) {
  painter_.beginFrame(frame, whole);
  if (!cameras_.all().empty()) drawWorld(*cameras_.all().back());
  for (const Canvas* canvas : canvases_.sorted()) {
    canvas->visit(Canvas::Pass::kDraw,
                  [this](Graphic& graphic, const Rect& rect, const Painter::State& state) {
                    painter_.state = state;
                    guarded(graphic, [&] { graphic.draw(painter_, rect); });
                  });
  }
  painter_.flush();
}

void Renderer::drawWorld(const Camera& camera) {
  const Transform toScreen = camera.toScreen();
  const Transform fromPixels = Transform::of(Vec2{0}, 0, Vec2{1 / kPixelsPerWorldUnit});
  for (WorldGraphic* graphic : worldGraphics_.sorted()) {
    painter_.state = {toScreen * graphic->object().toWorld() * fromPixels};
    graphic->draw(painter_);
  }
}

}  // namespace engine
