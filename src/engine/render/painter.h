#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/display_list.h"
#include "engine/resources/picture.h"
#include "engine/transform.h"
#include "platform/gpu.h"

namespace engine {

using platform::Blend;

/// Records shapes in an object's own units as a frame's list of what it draws.
class Painter {
 public:
  /// Where shapes go and how they are coloured; set by whoever walks the tree.
  struct State {
    Transform toScreen;
    Color tint;
    std::optional<Rect> clip;  ///< Screen pixels.
  };
  /// A part of a texture, as fractions from its top left corner.
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  Painter(platform::Gpu& gpu, PictureDecoder& decoder) : gpu_(gpu), pictures_{gpu, decoder} {}

  State state;

  platform::Gpu& gpu() { return gpu_; }
  /// A whole drawing waits for the pictures that it meets for the first time.
  void beginFrame(std::uint64_t frame, bool whole);
  const DisplayList& recorded() const { return recorded_; }
  /// Without a texture, a plain fill.
  void quad(const platform::Texture* texture, const Rect& area, const Rect& uv, Color color,
            Blend blend = Blend::kAlpha);
  void picture(const Sprite& sprite, const Rect& area, Color color, Blend blend = Blend::kAlpha);
  /// Null when nothing of it would show, which spares decoding it.
  const platform::Texture* textureFor(const Sprite& sprite, const Rect& area, Color color);
  /// Triangles that share the first vertex.
  void fan(const platform::Texture* texture, std::span<const platform::Vertex> vertices, Blend blend);

 private:
  /// Screen pixels of a picture below which its ink fans cost more than they spare.
  static constexpr float kLeastFanned = 160 * 160;

  platform::Gpu& gpu_;
  PictureRequest pictures_;
  DisplayList recorded_;
  std::vector<platform::Vertex> onScreen_;
};

}  // namespace engine
