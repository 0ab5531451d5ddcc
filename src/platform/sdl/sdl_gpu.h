#pragma once

#include <vector>

#include "platform/gpu.h"
#include "platform/letterbox.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// The whole window pixels that a rectangle of the screen covers.
SDL_Rect toWindow(const Letterbox& letterbox, const Rect& rect);

/// Draws through SDL's renderer. Colours are premultiplied on their way in, so that filtering leaves no
/// fringe around a picture's edges.
class SdlGpu : public Gpu {
 public:
  SdlGpu(SDL_Window& window, Vec2 screenSize);

  Vec2 screenSize() const override { return screenSize_; }
  float density() const override { return letterbox_.scale(); }
  std::unique_ptr<Texture> createTexture(glm::ivec2 size) override;
  void beginFrame() override;
  void draw(const Texture* texture, Blend blend, const std::optional<Rect>& clip,
            std::span<const Vertex> vertices, std::span<const int> indices) override;
  Bitmap readPixels() override;
  void present() override { SDL_RenderPresent(renderer_.get()); }

 private:
  SDL_Rect screenArea() const { return toWindow(letterbox_, {Vec2{0}, screenSize_}); }

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Vec2 screenSize_;
  Letterbox letterbox_;
  std::vector<SDL_Vertex> converted_;
};

}  // namespace platform
