#pragma once

#include <vector>

#include "platform/gpu.h"
#include "platform/letterbox.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// The whole window pixels that a rectangle of the screen covers.
SDL_Rect toWindow(const Letterbox& letterbox, const Rect& rect);

/// Draws through SDL's renderer into a texture of the window's size, which keeps the frame between presents.
/// Colours are premultiplied on their way in, so that filtering leaves no fringe around a picture's edges.
class SdlGpu : public Gpu {
 public:
  SdlGpu(SDL_Window& window, Vec2 screenSize);

  /// The window shows nothing of the kept frame, or the frame has lost its pixels.
  void forget() { kept_ = false; }

  Vec2 screenSize() const override { return screenSize_; }
  float density() const override { return letterbox_.scale(); }
  std::unique_ptr<Texture> createTexture(glm::ivec2 size) override;
  bool beginFrame() override;
  void beginArea(const Rect& area, Color color) override;
  bool keepUnderlay() override;
  void beginAreaOnUnderlay(const Rect& area) override;
  void dropUnderlay() override { underlay_.reset(); }
  void draw(const Texture* texture, Blend blend, const std::optional<Rect>& clip,
            std::span<const Vertex> vertices, std::span<const int> indices) override;
  Bitmap readPixels() override;
  void present() override;

 private:
  SDL_Rect screenArea() const { return toWindow(letterbox_, {Vec2{0}, screenSize_}); }
  /// Takes in whole window pixels as much of `area` as lies on the screen, and confines drawing to it.
  void confineTo(const Rect& area);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Owned<SDL_Texture, SDL_DestroyTexture> frame_;
  Owned<SDL_Texture, SDL_DestroyTexture> underlay_;
  glm::ivec2 frameSize_{0};
  glm::ivec2 underlaySize_{0};
  bool kept_ = false;
  Vec2 screenSize_;
  Letterbox letterbox_;
  SDL_Rect area_{};
  std::vector<SDL_Vertex> converted_;
};

}  // namespace platform
