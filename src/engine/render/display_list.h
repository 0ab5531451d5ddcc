#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu.h"

namespace engine {

using platform::Blend;
using platform::Color;
using platform::Rect;
using platform::Vec2;

/// Whole screen pixels.
struct PixelRect {
  glm::ivec2 min{0}, max{0};

  bool empty() const { return min.x >= max.x || min.y >= max.y; }
  std::int64_t area() const { return empty() ? 0 : std::int64_t{max.x - min.x} * (max.y - min.y); }
  bool overlaps(const PixelRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool contains(const PixelRect& other) const {
    return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
  }
  Rect toRect() const { return {Vec2(min), Vec2(max)}; }
  bool operator==(const PixelRect&) const = default;
};

/// A fan of triangles in screen pixels, with its final colours.
struct Primitive {
  const platform::Texture* texture = nullptr;  ///< Alive only while its frame is drawn.
  std::uint64_t textureId = 0, version = 0;
  Blend blend = Blend::kAlpha;
  std::optional<Rect> clip;
  std::uint32_t first = 0, count = 0;  ///< Its vertices in the list's.
  PixelRect bounds;                    ///< The pixels that it may touch, within the clip and the screen.
  std::size_t hash = 0;
};

/// A frame as what it draws, in order: kept, so that the next one can be drawn only where it differs.
class DisplayList {
 public:
  explicit DisplayList(Vec2 screen = Vec2{0}) : screen_(screen) {}

  /// Nothing that lies wholly off the screen or the clip.
  void add(const platform::Texture* texture, Blend blend, const std::optional<Rect>& clip,
           std::span<const platform::Vertex> vertices);
  void clear(Vec2 screen);

  Vec2 screen() const { return screen_; }
  /// What the screen is cleared to before anything is drawn.
  Color background() const { return background_; }
  const std::vector<Primitive>& primitives() const { return primitives_; }
  std::span<const platform::Vertex> verticesOf(const Primitive& primitive) const {
    return std::span(vertices_).subspan(primitive.first, primitive.count);
  }
  /// Whether the two draw the same pixels, through the textures of `*this`, which `other` drew earlier.
  bool same(const Primitive& mine, const DisplayList& other, const Primitive& theirs) const;

  /// Without what a later opaque upright rectangle hides. `margin` (screen pixels) allows for the rounding of
  /// edges to the window's pixels.
  DisplayList withoutHidden(float margin) const;

  /// A translucent fill of the whole screen straight over an opaque picture of the whole screen becomes the
  /// background, the picture drawn that much translucent over it: the same pixels, with one blend less.
  void foldTint();

  /// Draws the primitives that meet each area, after clearing it to the background.
  void replay(platform::Gpu& gpu, std::span<const PixelRect> areas) const { replay(gpu, areas, {0, npos}); }
  /// The primitives from `first` up to `end`, each area begun on the underlay rather than cleared if
  /// `onUnderlay`.
  struct Range {
    std::size_t first, end;
    bool onUnderlay = false;
  };
  static constexpr std::size_t npos = std::size_t(-1);
  void replay(platform::Gpu& gpu, std::span<const PixelRect> areas, Range range) const;

 private:
  Vec2 screen_;
  Color background_ = platform::kBlack;
  std::vector<platform::Vertex> vertices_;
  std::vector<Primitive> primitives_;
};

/// The few rectangles outside which `next` draws what `last` did: around what either has and the other lacks,
/// matched in order.
std::vector<PixelRect> damageBetween(const DisplayList& last, const DisplayList& next);

/// How many primitives at the start of `next` draw just what those of `last` did.
std::size_t unchangedPrefix(const DisplayList& last, const DisplayList& next);

/// Adds an area to a few rectangles, joining those that a join wastes little on, and never more than a few.
void addDamage(std::vector<PixelRect>& rects, PixelRect area);

}  // namespace engine
