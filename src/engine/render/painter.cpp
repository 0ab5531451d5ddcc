/*
 * Turns shapes given in an object's own units into screen-pixel fans in the frame's display list.
 * beginFrame empties that list, so it comes before the frame's shapes; whoever walks the tree then
 * sets `state`, whose transform, tint and clip are read as each shape is recorded. Quads and
 * pictures both end in fan, which transforms, colours and records the vertices. The GPU draws
 * nothing until the list is replayed.
 */
#include "engine/render/painter.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

void Painter::beginFrame(std::uint64_t frame, bool whole) {
  recorded_.clear(gpu_.screenSize());
  pictures_.frame = frame;
  pictures_.waits = whole;
}

void Painter::quad(const platform::Texture* texture, const Rect& area, const Rect& uv, Color color,
                   Blend blend) {
  const Rect onScreen = state.toScreen.bounds(area);
  if (state.clip && !state.clip->overlaps(onScreen)) return;
  // Where it is drawn large, its clear parts cost more to fill than the fans around its ink.
  const Vec2 drawn = onScreen.size();
  // Compared by area, not by side: 200 by 130 screen pixels is 26000, above 25600, and goes by
  // fans. They span the whole picture, so a partial `uv` takes the plain rectangle.
  if (texture && uv == kWhole && !texture->inkFans.empty() && drawn.x * drawn.y >= kLeastFanned) {
    for (const auto& points : texture->inkFans) {
      std::array<platform::Vertex, 5> vertices;
      for (std::size_t k = 0; k < points.size(); ++k) {
        const Vec2 at = points[k];
        // Picture fractions run down from the top while `area` grows upwards, so a y of 0 lands on
        // `area.max.y`.
        vertices[k] = {
            {std::lerp(area.min.x, area.max.x, at.x), std::lerp(area.max.y, area.min.y, at.y)}, at, color};
      }
      fan(texture, vertices, blend);
    }
    return;
  }
  const std::array<platform::Vertex, 4> corners{{
      {area.min, {uv.min.x, uv.max.y}, color},
      {{area.max.x, area.min.y}, uv.max, color},
      {area.max, {uv.max.x, uv.min.y}, color},
      {{area.min.x, area.max.y}, uv.min, color},
  }};
  fan(texture, corners, blend);
}

void Painter::picture(const Sprite& sprite, const Rect& area, Color color, Blend blend) {
  if (const auto* texture = textureFor(sprite, area, color)) quad(texture, area, kWhole, color, blend);
}

const platform::Texture* Painter::textureFor(const Sprite& sprite, const Rect& area, Color color) {
  const Rect visible = state.clip.value_or(Rect{Vec2{0}, gpu_.screenSize()});
  if (!sprite || color.a * state.tint.a <= 0 || !visible.overlaps(state.toScreen.bounds(area)))
    return nullptr;
  return sprite->texture(pictures_);
}

void Painter::fan(const platform::Texture* texture, std::span<const platform::Vertex> vertices, Blend blend) {
  // The first vertex's alpha decides for the whole fan.
  if (vertices.empty() || vertices.front().color.a * state.tint.a <= 0) return;
  // Pictures that share a page share a draw.
  const auto [page, part] = texture ? texture->placement() : platform::Texture::Placement{nullptr, kWhole};
  onScreen_.clear();
  for (const auto& [position, uv, c] : vertices) {
    // Clamped before the tint: 1.5 under a tint of 0.5 gives 0.5, not 0.75.
    const Color clamped{saturate(c.r), saturate(c.g), saturate(c.b), saturate(c.a)};
    // Clamped to the part as the GPU clamps to a whole texture.
    const Vec2 onPage = page == texture ? uv : part.at(glm::clamp(uv, 0.f, 1.f));
    onScreen_.push_back({state.toScreen(position), onPage, clamped * state.tint});
  }
  recorded_.add(page, blend, state.clip, onScreen_);
}

}  // namespace engine
