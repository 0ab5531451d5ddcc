#include "engine/render/painter.h"

#include <array>
#include <glm/common.hpp>

namespace engine {

void Painter::beginFrame(std::uint64_t frame, bool whole) {
  gpu_.beginFrame();
  pictures_.frame = frame;
  pictures_.waits = whole;
}

void Painter::quad(const platform::Texture* texture, const Rect& area, const Rect& uv, Color color,
                   Blend blend) {
  if (state.clip && !state.clip->overlaps(state.toScreen.bounds(area))) return;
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
  if (vertices.empty() || vertices.front().color.a * state.tint.a <= 0) return;
  // Pictures that share a page share a draw.
  const auto [page, part] = texture ? texture->placement() : platform::Texture::Placement{nullptr, kWhole};
  if (page != texture_ || blend != blend_ || state.clip != clip_) {
    flush();
    texture_ = page;
    blend_ = blend;
    clip_ = state.clip;
  }
  const int first = static_cast<int>(vertices_.size());
  for (const auto& [position, uv, c] : vertices) {
    const Color clamped{saturate(c.r), saturate(c.g), saturate(c.b), saturate(c.a)};
    // Clamped to the part as the GPU clamps to a whole texture.
    const Vec2 onPage = page == texture ? uv : part.at(glm::clamp(uv, 0.f, 1.f));
    vertices_.push_back({state.toScreen(position), onPage, clamped * state.tint});
  }
  for (int next = first + 2; next < std::ssize(vertices_); ++next) {
    indices_.insert(indices_.end(), {first, next - 1, next});
  }
}

void Painter::flush() {
  if (!indices_.empty()) gpu_.draw(texture_, blend_, clip_, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
