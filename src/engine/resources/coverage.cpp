#include "engine/resources/coverage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>

namespace engine {
namespace {

using platform::Rect;
using platform::Vec2;

/// The longest piece of a row of ink that is looked at whole.
constexpr int kLongestPiece = 8;
/// The share of a joined slice's area that may lie beyond where its parts would have gone.
constexpr float kJoinWaste = 0.2f;
/// How far beyond a pixel filtering may read it from: half a pixel, with room to spare.
constexpr float kReach = 1;
/// Smaller pictures are drawn as one rectangle.
constexpr int kSmallest = 64;
constexpr int kMostSlicesPerSide = 32;
constexpr int kPixelsPerSlice = 4;
/// The largest share of the rectangle that is worth drawing as fans.
constexpr float kWorthwhile = 0.75f;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The picture cut into slices, each from the centre to a stretch of the edge, counted clockwise from the top
/// left corner, `perSide` on each side; the lines between them run from the centre to the edge.
class Slices {
 public:
  Slices(glm::ivec2 size, int perSide) : size_(size), centre_(size_ / 2.f), perSide_(perSide) {}

  int count() const { return 4 * perSide_; }
  Vec2 centre() const { return centre_; }
  int sideOf(int slice) const { return slice / perSide_; }

  /// Where the line from the centre through `p` meets the edge, in slices from the first line.
  float along(Vec2 p) const {
    const Vec2 d = p - centre_;
    const float n = float(perSide_);
    const Vec2 edge = centre_ + d / farOut(p);
    const bool upright = std::abs(d.y) / centre_.y >= std::abs(d.x) / centre_.x;
    if (upright) return d.y < 0 ? n * edge.x / size_.x : 2 * n + n * (size_.x - edge.x) / size_.x;
    return d.x > 0 ? n + n * edge.y / size_.y : 3 * n + n * (size_.y - edge.y) / size_.y;
  }
  /// How far out `p` lies: 0 at the centre, 1 on the edge, and alike along every line.
  float farOut(Vec2 p) const {
    const Vec2 d = glm::abs(p - centre_) / centre_;
    return std::max(d.x, d.y);
  }
  /// The point of a line, `out` of the way from the centre to the edge, as a fraction of the picture. Always
  /// the same numbers for the same line, whichever fan asks.
  Vec2 at(int line, float out) const {
    line %= count();
    const float step = float(line % perSide_) / float(perSide_);
    const Vec2 edge =
        std::array{Vec2{size_.x * step, 0}, Vec2{size_.x, size_.y * step},
                   Vec2{size_.x * (1 - step), size_.y}, Vec2{0, size_.y * (1 - step)}}[sideOf(line)];
    return (centre_ + out * (edge - centre_)) / size_;
  }

 private:
  Vec2 size_, centre_;
  int perSide_;
};

}  // namespace

Rect opaquePartOf(PixelRows rows, glm::ivec2 size) {
  const auto opaque = [&rows](int x, int y) { return rows[y][4 * x + 3] == 255; };
  const glm::ivec2 centre = size / 2;
  if (size.x <= 0 || size.y <= 0 || std::ssize(rows) != size.y || !opaque(centre.x, centre.y)) return {};
  int left = centre.x, right = centre.x + 1;
  while (left > 0 && opaque(left - 1, centre.y)) --left;
  while (right < size.x && opaque(right, centre.y)) ++right;
  const auto rowOpaque = [&](int y) {
    for (int x = left; x < right; ++x) {
      if (rows[y][4 * x + 3] != 255) return false;
    }
    return true;
  };
  int upper = centre.y, lower = centre.y + 1;
  while (upper > 0 && rowOpaque(upper - 1)) --upper;
  while (lower < size.y && rowOpaque(lower)) ++lower;
  return {Vec2(left, upper) / Vec2(size), Vec2(right, lower) / Vec2(size)};
}

std::vector<std::array<Vec2, 5>> inkFansOf(PixelRows rows, glm::ivec2 size) {
  if (size.x < kSmallest || size.y < kSmallest || std::ssize(rows) != size.y) return {};

  const Slices slices(size, std::clamp(std::min(size.x, size.y) / kPixelsPerSlice, 1, kMostSlicesPerSide));
  const int count = slices.count();
  const Vec2 centre = slices.centre();
  // How far out each slice must go.
  std::vector<float> out(count, 0);
  const auto takeIn = [&](const Rect& area) {
    const std::array corners{area.min, Vec2{area.max.x, area.min.y}, area.max, Vec2{area.min.x, area.max.y}};
    float farthest = 0;
    for (const Vec2 corner : corners) farthest = std::max(farthest, slices.farOut(corner));
    if (area.min.x <= centre.x && centre.x <= area.max.x && area.min.y <= centre.y &&
        centre.y <= area.max.y) {
      for (float& slice : out) slice = std::max(slice, farthest);
      return;
    }
    // The area lies between the lines through its first and last corners, clockwise.
    const auto extreme = [&](bool first) {
      for (const Vec2 corner : corners) {
        if (std::ranges::all_of(corners, [&](Vec2 other) {
              const float turn = cross(corner - centre, other - centre);
              return first ? turn >= 0 : turn <= 0;
            }))
          return corner;
      }
      return corners[0];
    };
    const int begin = int(slices.along(extreme(true))) % count;
    const int end = int(slices.along(extreme(false))) % count;
    for (int slice = begin;; slice = (slice + 1) % count) {
      out[slice] = std::max(out[slice], farthest);
      if (slice == end) break;
    }
  };
  // Each row's inked runs, in pieces short enough that each lies close to one distance from the centre.
  std::int64_t inked = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x;) {
      if (!rows[y][4 * x + 3]) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < size.x && x - first < kLongestPiece && rows[y][4 * x + 3]) ++x;
      inked += x - first;
      takeIn({glm::max(Vec2(first, y) - kReach, Vec2{0}), glm::min(Vec2(x, y + 1) + kReach, Vec2(size))});
    }
  }
  if (float(inked) > kWorthwhile * float(size.x) * float(size.y)) return {};

  // Neighbours that go about as far are joined, out to the farther: fewer and broader triangles fill faster
  // than the few pixels that thin ones spare.
  for (float& slice : out) slice = std::min(slice, 1.f);
  for (int first = 0; first < count;) {
    if (out[first] <= 0) {
      ++first;
      continue;
    }
    float reach = out[first], filled = reach * reach;
    int last = first;
    while (last + 1 < count && out[last + 1] > 0 && slices.sideOf(last + 1) == slices.sideOf(first)) {
      const float farther = std::max(reach, out[last + 1]);
      const float joined = farther * farther * float(last + 2 - first);
      const float filledWith = filled + out[last + 1] * out[last + 1];
      if (joined - filledWith > kJoinWaste * joined) break;
      reach = farther;
      filled = filledWith;
      ++last;
    }
    std::fill(out.begin() + first, out.begin() + last + 1, reach);
    first = last + 1;
  }
  float filled = 0;
  for (const float slice : out) filled += slice * slice;
  if (filled > kWorthwhile * float(count)) return {};

  // Each fan runs around its slices from the nearer point of its first line, so that the line's inner part,
  // which the neighbour shares, is an edge of each.
  std::vector<std::array<Vec2, 5>> fans;
  for (int first = 0; first < count; ++first) {
    const float reach = out[first];
    if (reach <= 0) continue;
    int last = first;
    while (last + 1 < count && out[last + 1] == reach && slices.sideOf(last + 1) == slices.sideOf(first))
      ++last;
    const float before = std::min(out[(first + count - 1) % count], reach);
    const float after = std::min(out[(last + 1) % count], reach);
    fans.push_back({slices.at(first, before), slices.at(first, reach), slices.at(last + 1, reach),
                    slices.at(last + 1, after), slices.centre() / Vec2(size)});
    first = last;
  }
  return fans;
}

}  // namespace engine
