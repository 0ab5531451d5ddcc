#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/planes.h"

namespace platform {

class Texture {
 public:
  /// The texture that holds the pixels, and the part of it that they fill (0..1, origin top left).
  struct Placement {
    const Texture* page;
    Rect uv;
  };

  explicit Texture(glm::ivec2 size);
  virtual ~Texture() = default;

  /// Replaces the pixels that `patch` covers when its top left corner lies at `offset`.
  void update(const Bitmap& patch, glm::ivec2 offset);
  /// Replaces the whole picture of a texture from `Gpu::createVideoTexture`, which is of the planes' size.
  void update(const Planes& picture);
  /// Drawing code maps uv through this, and draws with the page.
  Placement placement() const { return {page_ ? page_ : this, uv_}; }

  glm::ivec2 size() const { return size_; }
  /// Unlike the address, never the same for two textures, even when one takes the place of a freed one.
  std::uint64_t id() const { return id_; }
  /// Counts the updates.
  std::uint64_t version() const { return version_; }
  /// Whether the texels that filtering reads for the part `uv` may have been updated since `version`.
  bool changedSince(std::uint64_t version, const Rect& uv) const;

  /// A part, as fractions from the top left corner, where every pixel is opaque; whoever fills it knows.
  Rect opaquePart;
  /// Fans of points, as fractions from the top left corner, outside which filtering reads only clear pixels:
  /// drawing the whole texture as these leaves the same pixels as one rectangle, and fills fewer. Empty where
  /// they would spare little; whoever fills the texture knows.
  std::vector<std::array<Vec2, 5>> inkFans;

 protected:
  /// A part of `page`.
  Texture(const Texture& page, Rect uv);
  virtual void write(const Bitmap& patch, glm::ivec2 offset) = 0;
  virtual void writePlanes(const Planes&) { throw std::logic_error("only a video texture takes planes"); }

 private:
  struct Change {
    glm::ivec2 min{0}, max{0};
  };
  /// The areas of the latest updates, by version: enough for the glyphs that a line of text adds in a frame.
  static constexpr std::uint64_t kRemembered = 32;

  const Texture* page_ = nullptr;
  Rect uv_{{0, 0}, {1, 1}};
  glm::ivec2 size_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
  std::array<Change, kRemembered> changes_{};
};

/// A part of a texture that holds many pictures. Its pixels are its page's.
class TextureRegion final : public Texture {
 public:
  TextureRegion(const Texture& page, Rect uv) : Texture(page, uv) {}

 protected:
  void write(const Bitmap&, glm::ivec2) override {
    throw std::logic_error("a region's pixels are its page's");
  }
};

struct Vertex {
  Vec2 position;  ///< Screen pixels, origin bottom left.
  Vec2 uv;        ///< 0..1, origin top left.
  Color color;

  bool operator==(const Vertex&) const = default;
};

enum class Blend { kAlpha, kAdd };

/// Draws triangles onto the screen, which is letterboxed into the window. It keeps the last frame, so that a
/// new one need only draw again the areas where it differs.
class Gpu {
 public:
  virtual ~Gpu() = default;

  virtual Vec2 screenSize() const = 0;
  /// Pixels of the display for each pixel of the screen.
  virtual float density() const = 0;

  /// Its pixels are unspecified until they are updated.
  virtual std::unique_ptr<Texture> createTexture(glm::ivec2 size) = 0;
  /// Opaque, and filled with planes only, which are turned into colours as they are drawn: a picture takes
  /// less than half the memory that it would as RGBA.
  virtual std::unique_ptr<Texture> createVideoTexture(glm::ivec2 size) { return createTexture(size); }

  /// Whether the last frame is still there to draw over: not at first, nor once the window has changed size,
  /// been exposed or restored, or lost its pixels. Otherwise the whole window is black.
  virtual bool beginFrame() = 0;
  /// Clears an area of the screen to `color`, and confines what is drawn until the next call to it.
  virtual void beginArea(const Rect& area, Color color) = 0;
  /// Keeps a copy of the frame as drawn so far, to lie under later drawing; false where none can be kept. It
  /// is lost with the frame.
  virtual bool keepUnderlay() { return false; }
  /// As `beginArea`, but the area takes the kept copy's pixels.
  virtual void beginAreaOnUnderlay(const Rect& area) { beginArea(area, kBlack); }
  virtual void dropUnderlay() {}
  /// Without a texture the triangles take their vertices' colours.
  virtual void draw(const Texture* texture, Blend blend, const std::optional<Rect>& clip,
                    std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  /// The frame as drawn so far.
  virtual Bitmap readPixels() = 0;
  /// Shows the frame in the window.
  virtual void present() = 0;
};

}  // namespace platform
