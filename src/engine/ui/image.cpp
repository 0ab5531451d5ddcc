/*
 * Draws a sprite or a plain fill into its object's rectangle. `draw` picks one way: a radial
 * sector, nine patches with borders, or a single patch that is stretched or fitted. Patches go
 * through `drawPatch`, which cuts them at the filled amount, while the sector builds its own fan.
 * Positions grow upward and texture coordinates downward, so the code flips one against the other.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "engine/scene/component_type.h"

namespace engine {

COMPONENT(Image) {
  FIELD(sprite);
  FIELD(color);
  FIELD(solid);
  FIELD(slice);
  choice("fit", &Self::fit, {"stretch", "contain", "cover"});
  choice("fill", &Self::fill, {"horizontal", "radial"});
  choice("blend", &Self::blend, {"alpha", "add"});
  property("amount", &Self::setFillAmount);
  field("taps", &Self::takesTaps);
}

void Image::setNativeSize() {
  if (sprite) object().setSize(sprite->size());
}

void Image::draw(Painter& painter, const Rect& rect) {
  const platform::Texture* texture = painter.textureFor(sprite, rect, color);
  // With a sprite its texture is needed; without one, `solid` is.
  if ((sprite ? !texture : !solid) || rect.size().x <= 0 || rect.size().y <= 0) return;
  // The order decides: a radial fill ignores `slice` and `fit`, and slicing ignores `fit`.
  if (fill == Fill::kRadial) return drawSector(painter, texture, rect);
  if (sprite && slice != Vec2{0}) return drawSliced(painter, texture, rect);

  Rect area = rect;
  Rect uv = Painter::kWhole;
  if (sprite && fit != Fit::kStretch) {
    // A 100 by 100 sprite in a 200 by 100 rectangle has a zoom of (2, 1). Contain draws it 100 by
    // 100 in the middle; cover shows the full width and the middle half of the height.
    const Vec2 zoom = rect.size() / sprite->size();
    if (fit == Fit::kContain) area = Rect::around(rect.center(), sprite->size() * std::min(zoom.x, zoom.y));
    if (fit == Fit::kCover) uv = Rect::around(uv.center(), zoom / std::max(zoom.x, zoom.y));
  }
  drawPatch(painter, texture, area, uv, area);
}

void Image::drawSliced(Painter& painter, const platform::Texture* texture, const Rect& rect) const {
  // Borders that do not fit shrink alike, so that round corners stay round.
  const Vec2 room = rect.size() / glm::max(slice * 2.f, Vec2{1});
  // A slice of 20 in a width of 30 has room for 30 / 40, so the borders become 15 if the height
  // allows it. The lower bound of 1 above avoids dividing by 0.
  const Vec2 border = slice * std::min({1.f, room.x, room.y});
  const Vec2 inset = slice / sprite->size();
  const std::array<Vec2, 4> cuts{rect.min, rect.min + border, rect.max - border, rect.max};
  const std::array<Vec2, 4> uvs{Vec2{0}, inset, 1.f - inset, Vec2{1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect area{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      // Row 0 is the bottom one, so it takes the last texture band, from `uvs[2]` to `uvs[3]`.
      const Rect uv{{uvs[column].x, uvs[2 - row].y}, {uvs[column + 1].x, uvs[3 - row].y}};
      drawPatch(painter, texture, area, uv, rect);
    }
  }
}

/// Draws as much of `area` as lies within the filled share of `rect`.
void Image::drawPatch(Painter& painter, const platform::Texture* texture, Rect area, Rect uv,
                      const Rect& rect) const {
  const Vec2 limit = rect.at({fillAmount_, 1});
  const Rect kept{area.min, glm::min(area.max, limit)};
  // Drops patches past the limit and those that the borders leave no size, before the division by
  // the area.
  if (kept.size().x <= 0 || kept.size().y <= 0) return;
  const Vec2 share = kept.size() / area.size();
  // With the limit halfway across the patch, `share.x` is 0.5 and only the left half of the
  // texture range is used, so the picture is cut and not squeezed.
  uv = {{uv.min.x, std::lerp(uv.max.y, uv.min.y, share.y)},
        {std::lerp(uv.min.x, uv.max.x, share.x), uv.max.y}};
  painter.quad(texture, kept, uv, color, blend);
}

void Image::drawSector(Painter& painter, const platform::Texture* texture, const Rect& rect) const {
  std::vector<platform::Vertex> vertices{{rect.center(), Vec2{0.5f}, color}};
  const auto addEdgePoint = [&](float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    // Turn 0 points up and turns run clockwise: 0.25 gives (1, 0), to the right.
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger part pushes the point from the circle onto the square: an eighth of a
    // turn lands on the corner (1, 1).
    const Vec2 at = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    vertices.push_back({rect.at(at), {at.x, 1 - at.y}, color});
  };
  // Every eighth of a turn, which takes in the four corners.
  for (int eighth = 0; eighth < fillAmount_ * 8; ++eighth) addEdgePoint(eighth / 8.f);
  // Closes the sector at the exact amount: 0.3 gets the eighths 0, 1 and 2, then this point. An
  // amount of 0 leaves one edge point and so no area.
  addEdgePoint(fillAmount_);
  painter.fan(texture, vertices, blend);
}

}  // namespace engine
