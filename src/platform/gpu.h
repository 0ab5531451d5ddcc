#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

class Texture {
 public:
  /// The texture that holds the pixels, and the part of it that they fill (0..1, origin top left).
  struct Placement {
    const Texture* page;
    Rect uv;
  };

  virtual ~Texture() = default;
  /// Replaces the pixels that `patch` covers when its top left corner lies at `offset`.
  virtual void update(const Bitmap& patch, glm::ivec2 offset) = 0;
  /// Drawing code maps uv through this, and draws with the page.
  Placement placement() const { return {page_ ? page_ : this, uv_}; }

 protected:
  Texture() = default;
  Texture(const Texture* page, Rect uv) : page_(page), uv_(uv) {}

 private:
  const Texture* page_ = nullptr;
  Rect uv_{{0, 0}, {1, 1}};
};

/// A part of a texture that holds many pictures. Its pixels are its page's.
class TextureRegion final : public Texture {
 public:
  TextureRegion(const Texture& page, Rect uv) : Texture(&page, uv) {}
  void update(const Bitmap&, glm::ivec2) override {
    throw std::logic_error("a region's pixels are its page's");
  }
};

struct Vertex {
  Vec2 position;  ///< Screen pixels, origin bottom left.
  Vec2 uv;        ///< 0..1, origin top left.
  Color color;
};

enum class Blend { kAlpha, kAdd };

/// Draws triangles onto the screen, which is letterboxed into the window.
class Gpu {
 public:
  virtual ~Gpu() = default;

  virtual Vec2 screenSize() const = 0;
  /// Pixels of the display for each pixel of the screen.
  virtual float density() const = 0;

  /// Its pixels are unspecified until they are updated.
  virtual std::unique_ptr<Texture> createTexture(glm::ivec2 size) = 0;

  virtual void beginFrame() = 0;
  /// Without a texture the triangles take their vertices' colours.
  virtual void draw(const Texture* texture, Blend blend, const std::optional<Rect>& clip,
                    std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  /// What has been drawn since `beginFrame`.
  virtual Bitmap readPixels() = 0;
  virtual void present() = 0;
};

}  // namespace platform
