#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

class Texture {
 public:
  virtual ~Texture() = default;
  /// Replaces the pixels that `patch` covers when its top left corner lies at `offset`.
  virtual void update(const Bitmap& patch, glm::ivec2 offset) = 0;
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
