#include "engine/render/renderer.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <glm/common.hpp>

#include "engine/ui/graphic.h"
#include "platform/fonts.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

PixelRect wholeScreen(Vec2 screen) { return {glm::ivec2{0}, glm::ivec2(glm::ceil(screen))}; }

}  // namespace

bool Renderer::draw(std::uint64_t frame, bool whole) {
  platform::Gpu& gpu = painter_.gpu();
  // Before any glyph is recorded: the list must not outlive its textures.
  if (fonts_.crowded()) fonts_.clear();
  painter_.beginFrame(frame, whole);
  if (!cameras_.all().empty()) drawWorld(*cameras_.all().back());
  for (const Canvas* canvas : canvases_.sorted()) {
    canvas->visit(Canvas::Pass::kDraw,
                  [this](Graphic& graphic, const Rect& rect, const Painter::State& state) {
                    place(state);
                    guarded(graphic, [&] { graphic.draw(painter_, rect); });
                  });
  }

  // Up to a window pixel beyond the screen pixel, and one more for rounding.
  DisplayList next = painter_.recorded().withoutHidden(1 + 1 / gpu.density());
  next.foldTint();
  const bool kept =
      gpu.beginFrame() && shown_.screen() == next.screen() && shown_.background() == next.background();
  if (!kept) dropUnderlay();
  const std::vector<PixelRect> damage =
      kept ? damageBetween(shown_, next) : std::vector{wholeScreen(next.screen())};
  if (!damage.empty()) drawDamage(next, damage, kept ? unchangedPrefix(shown_, next) : 0);
  shown_ = std::move(next);

  ++counts_.frames;
  counts_.changed += !damage.empty();
  const double screenArea = double(wholeScreen(shown_.screen()).area());
  for (const PixelRect& area : damage) counts_.screensDrawn += double(area.area()) / screenArea;
  return !damage.empty();
}

void Renderer::drawDamage(const DisplayList& next, const std::vector<PixelRect>& damage, std::size_t still) {
  platform::Gpu& gpu = painter_.gpu();
  if (underlay_ > still) dropUnderlay();
  // The start of the list that has stood still through a stretch of frames, however much above it moved.
  stillPrefix_ = std::min(stillPrefix_, still);
  const bool stretchEnds = ++stillFrames_ >= kFramesBeforeUnderlay;
  // It is drawn once more, whole, and kept to lie under what moves; the frame then holds the underlay alone,
  // so what lies over it is drawn again everywhere.
  if (stretchEnds && !underlayRefused_ && underlayGrows(next, damage)) {
    dropUnderlay();
    const std::size_t kept = stillPrefix_;
    const PixelRect whole = wholeScreen(next.screen());
    next.replay(gpu, {&whole, 1}, {0, kept});
    if (gpu.keepUnderlay()) {
      underlay_ = kept;
      next.replay(gpu, {&whole, 1}, {kept, DisplayList::npos, true});
    } else {
      underlayRefused_ = true;
      next.replay(gpu, {&whole, 1});
    }
  } else {
    next.replay(gpu, damage, {underlay_, DisplayList::npos, underlay_ > 0});
  }
  if (stretchEnds) {
    stillFrames_ = 0;
    stillPrefix_ = DisplayList::npos;
  }
  counts_.underlaid += underlay_ > 0;
  counts_.underlay = underlay_;
}

bool Renderer::underlayGrows(const DisplayList& next, const std::vector<PixelRect>& damage) const {
  if (stillPrefix_ <= underlay_) return false;
  if (underlay_ == 0) return true;
  // Drawing it anew costs a whole frame: worth it only for what a good share of each frame draws again.
  std::int64_t saved = 0;
  for (const Primitive& primitive :
       std::span(next.primitives()).subspan(underlay_, stillPrefix_ - underlay_)) {
    for (const PixelRect& area : damage) {
      const PixelRect overlap{glm::max(primitive.bounds.min, area.min),
                              glm::min(primitive.bounds.max, area.max)};
      saved += overlap.area();
    }
  }
  return saved * 4 >= wholeScreen(next.screen()).area();
}

void Renderer::dropUnderlay() {
  if (underlay_ == 0) return;
  underlay_ = 0;
  counts_.underlay = 0;
  painter_.gpu().dropUnderlay();
}

std::optional<std::string> Renderer::differenceFromWhole() {
  platform::Gpu& gpu = painter_.gpu();
  const platform::Bitmap drawn = gpu.readPixels();
  const PixelRect whole = wholeScreen(shown_.screen());
  painter_.recorded().replay(gpu, {&whole, 1});
  const platform::Bitmap redrawn = gpu.readPixels();
  if (drawn.size != redrawn.size) return "The frame changed size";
  int differing = 0;
  std::string first;
  const auto pitch = static_cast<std::size_t>(drawn.pitch());
  for (std::size_t row = 0; row < drawn.pixels.size(); row += pitch) {
    // Rows that are the same byte for byte are the rule, and cheap to pass.
    if (std::memcmp(&drawn.pixels[row], &redrawn.pixels[row], pitch) == 0) continue;
    for (std::size_t i = row; i < row + pitch; ++i) {
      if (std::abs(int(drawn.pixels[i]) - int(redrawn.pixels[i])) <= 1) continue;
      const auto pixel = static_cast<int>(i / kChannels);
      if (differing++ == 0) {
        first = fmt::format("at {},{} (from the top left) channel {} is {} where a whole drawing has {}",
                            pixel % drawn.size.x, pixel / drawn.size.x, i % kChannels, drawn.pixels[i],
                            redrawn.pixels[i]);
      }
    }
  }
  if (differing == 0) return std::nullopt;
  return fmt::format("{} channels differ from a whole drawing; first {}", differing, first);
}

void Renderer::place(Painter::State state) {
  const float density = painter_.gpu().density();
  if (density > 0) state.toScreen.origin = glm::round(state.toScreen.origin * density) / density;
  painter_.state = state;
}

void Renderer::drawWorld(const Camera& camera) {
  const Transform toScreen = camera.toScreen();
  const Transform fromPixels = Transform::of(Vec2{0}, 0, Vec2{1 / kPixelsPerWorldUnit});
  for (WorldGraphic* graphic : worldGraphics_.sorted()) {
    place({toScreen * graphic->object().toWorld() * fromPixels});
    graphic->draw(painter_);
  }
}

}  // namespace engine
