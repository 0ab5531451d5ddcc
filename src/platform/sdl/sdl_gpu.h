#pragma once

#include <memory>
#include <vector>

#include "platform/gpu.h"
#include "platform/letterbox.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// The whole window pixels that a rectangle of the screen covers.
SDL_Rect toWindow(const Letterbox& letterbox, const Rect& rect);

/// Draws through SDL's renderer into something that keeps the frame between presents: the window's back
/// buffer where only a part of it can be shown (it is then never swapped), else a texture of the window's
/// size that each present copies whole. Colours are premultiplied on their way in, so that filtering leaves
/// no fringe around a picture's edges.
class SdlGpu : public Gpu {
 public:
  SdlGpu(SDL_Window& window, Vec2 screenSize);
  ~SdlGpu() override;

  /// The window shows nothing of the kept frame, or the frame has lost its pixels.
  void forget() { kept_ = false; }

  Vec2 screenSize() const override { return screenSize_; }
  float density() const override { return letterbox_.scale(); }
  std::unique_ptr<Texture> createTexture(glm::ivec2 size) override;
  std::unique_ptr<Texture> createVideoTexture(glm::ivec2 size) override;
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
  /// Shows a part of the back buffer in the window, or null where the window system cannot.
  class PartCopy;

  /// The window pixels wholly inside the screen. Where the screen's size in window pixels is not whole, its
  /// far edges end inside a pixel that graphics placed on whole pixels may fall half a pixel short of: that
  /// pixel is letterbox.
  SDL_Rect screenArea() const;
  /// Where the frame is kept: null for the back buffer.
  SDL_Texture* keeper() const { return frame_.get(); }
  /// Takes in whole window pixels as much of `area` as lies on the screen, and confines drawing to it.
  void confineTo(const Rect& area);
  Bitmap readWindow(const SDL_Rect& area);
  /// Copies the back buffer into the underlay inside the driver, rows bottom first as OpenGL keeps them.
  bool copyBackBufferToUnderlay();

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::unique_ptr<PartCopy> partCopy_;
  std::vector<SDL_Rect> drawn_;  ///< Since the last present, where parts are shown.
  Owned<SDL_Texture, SDL_DestroyTexture> frame_;
  Owned<SDL_Texture, SDL_DestroyTexture> underlay_;
  glm::ivec2 frameSize_{0};
  glm::ivec2 underlaySize_{0};
  bool underlayUpsideDown_ = false;
  void (*copyTexSubImage2D_)(unsigned, int, int, int, int, int, int, int) = nullptr;
  bool kept_ = false;
  /// Where parts are shown: the back buffer is known to be of the window's size.
  bool sized_ = false;
  Vec2 screenSize_;
  Letterbox letterbox_;
  SDL_Rect area_{};
  std::vector<SDL_Vertex> converted_;
};

}  // namespace platform
