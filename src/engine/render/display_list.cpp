/*
 * Records a frame as a list of primitives in paint order, finds what differs from another frame,
 * and redraws only the areas given. add() stores each visible primitive with its pixel bounds and
 * a hash; withoutHidden() and foldTint() reduce the work of drawing; damageBetween() turns the
 * difference of two lists into a few rectangles, and replay() draws the primitives that reach into
 * such rectangles. All vertices of a list lie in one array, which primitives address by `first`
 * and `count`, so code that removes or copies primitives must keep those in step.
 */
#include "engine/render/display_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace engine {
namespace {

/// How far the diff looks ahead for a primitive that has moved in the order.
constexpr std::ptrdiff_t kLookAhead = 64;
// addDamage joins two rectangles as soon as there are more than this.
constexpr std::size_t kMostDamage = 8;
/// A join of two rectangles may cover this much more than the two, and this many pixels besides.
constexpr double kJoinWaste = 0.25;
// Lets small rectangles join across a gap: two of 10 by 10 pixels may waste 50 + 4096.
constexpr std::int64_t kJoinSlack = 64 * 64;
// A limit on the tests that withoutHidden makes for each primitive.
constexpr std::size_t kMostOccluders = 4;

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Negative when the two overlap, as the shared part is subtracted twice: two squares of 10 by 10
// that share half make 150 - 200 = -50.
std::int64_t joinWaste(const PixelRect& a, const PixelRect& b) {
  return unite(a, b).area() - a.area() - b.area();
}

// Depends on the order of the values, so the same numbers in other places give another hash.
std::size_t mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

// The texture's version is left out on purpose: a texture that changed elsewhere than in the part
// shown can still count as the same, which same() decides.
std::size_t hashOf(const Primitive& primitive, std::span<const platform::Vertex> vertices) {
  std::size_t hash = mix(primitive.textureId, static_cast<std::size_t>(primitive.blend));
  const auto addFloats = [&hash](std::span<const float> values) {
    for (const float value : values) {
      std::uint32_t bits;
      // Hashes the bits, so 0 and -0 differ although they compare equal. That can only make same()
      // say no, which costs a redraw and never leaves a stale picture.
      std::memcpy(&bits, &value, sizeof bits);
      hash = mix(hash, bits);
    }
  };
  if (const auto& clip = primitive.clip)
    addFloats(std::array{clip->min.x, clip->min.y, clip->max.x, clip->max.y});
  for (const auto& [position, uv, color] : vertices)
    addFloats(std::array{position.x, position.y, uv.x, uv.y, color.r, color.g, color.b, color.a});
  return hash;
}

Rect uvBounds(std::span<const platform::Vertex> vertices) {
  // Starts inside out, so that the first vertex sets both ends.
  Rect box{Vec2{1}, Vec2{0}};
  for (const auto& vertex : vertices) {
    const Vec2 uv = glm::clamp(vertex.uv, 0.f, 1.f);
    box = {glm::min(box.min, uv), glm::max(box.max, uv)};
  }
  return box;
}

/// The rectangle that a fan of four corners fills, if it is upright.
std::optional<Rect> uprightBox(std::span<const platform::Vertex> corners) {
  if (corners.size() != 4) return std::nullopt;
  Rect box{corners[0].position, corners[0].position};
  for (const auto& corner : corners)
    box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
  // Compared exactly: the corners of a turned rectangle do not lie on the corners of its bounding
  // box.
  const auto isCorner = [&box](Vec2 p) {
    return (p.x == box.min.x || p.x == box.max.x) && (p.y == box.min.y || p.y == box.max.y);
  };
  // Corners two apart in the fan must differ on both axes. This turns away a crossed order such as
  // 0,0 1,1 1,0 0,1, whose triangles do not fill the box, and rectangles without width or height.
  const auto opposite = [](Vec2 a, Vec2 b) { return a.x != b.x && a.y != b.y; };
  if (!std::ranges::all_of(corners, [&](const auto& corner) { return isCorner(corner.position); }) ||
      !opposite(corners[0].position, corners[2].position) ||
      !opposite(corners[1].position, corners[3].position))
    return std::nullopt;
  return box;
}

/// The pixels that a primitive surely covers with opaque colour, if it is an upright rectangle.
std::optional<PixelRect> coverOf(const Primitive& primitive, std::span<const platform::Vertex> corners,
                                 Vec2 screen, float margin) {
  // With other blends, what lies beneath may still show through.
  if (primitive.blend != Blend::kAlpha) return std::nullopt;
  if (primitive.texture) {
    // With the texel beyond each side that filtering blends in.
    const Vec2 texel = 1.f / Vec2(primitive.texture->size());
    const Rect uv = uvBounds(corners);
    const Rect opaque = primitive.texture->opaquePart;
    // The widened range is clamped to the texture, so a picture shown whole passes if all of it is
    // opaque.
    if (!(glm::all(glm::greaterThanEqual(glm::max(uv.min - texel, 0.f), opaque.min)) &&
          glm::all(glm::lessThanEqual(glm::min(uv.max + texel, 1.f), opaque.max))))
      return std::nullopt;
  }
  const std::optional<Rect> upright = uprightBox(corners);
  if (!upright || !std::ranges::all_of(corners, [](const auto& corner) { return corner.color.a >= 1; }))
    return std::nullopt;
  const Rect& box = *upright;
  Rect shown{glm::max(box.min, Vec2{0}), glm::min(box.max, screen)};
  if (primitive.clip)
    shown = {glm::max(shown.min, primitive.clip->min), glm::min(shown.max, primitive.clip->max)};
  // A clip may lie wholly off the screen; clamping again keeps the numbers in range for the
  // conversion to whole pixels.
  shown = {glm::clamp(shown.min, Vec2{0}, screen), glm::clamp(shown.max, Vec2{0}, screen)};
  // An edge inside the screen lands between window pixels wherever the rounding takes it.
  for (int axis = 0; axis < 2; ++axis) {
    // Edges at the screen's border stay put, or nothing could ever cover the whole screen once a
    // margin is given.
    if (shown.min[axis] > 0) shown.min[axis] += margin;
    if (shown.max[axis] < screen[axis]) shown.max[axis] -= margin;
  }
  // Rounded inwards, where add() rounds its bounds outwards: a span of 10.2 to 20.7 covers 11 to
  // 20 but has bounds of 10 to 21. Thus a cover never claims too much and bounds never too little.
  const PixelRect inner{glm::ivec2(glm::ceil(shown.min)), glm::ivec2(glm::floor(shown.max))};
  if (inner.empty()) return std::nullopt;
  return inner;
}

}  // namespace

void DisplayList::clear(Vec2 screen) {
  screen_ = screen;
  background_ = platform::kBlack;
  // Clearing a vector keeps its memory for the next frame.
  vertices_.clear();
  primitives_.clear();
}

void DisplayList::add(const platform::Texture* texture, Blend blend, const std::optional<Rect>& clip,
                      std::span<const platform::Vertex> vertices) {
  // Fewer than three points make no triangle. Later code also counts on every primitive having
  // corners.
  if (vertices.size() < 3) return;
  Rect box{vertices.front().position, vertices.front().position};
  for (const auto& vertex : vertices)
    box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
  // Nothing of what is not a number would show.
  if (!(box.min.x <= box.max.x && box.min.y <= box.max.y)) return;
  // Clamped before they become whole numbers, which far-off points would overflow.
  Rect visible{Vec2{0}, screen_};
  if (clip)
    visible = {glm::clamp(glm::floor(clip->min), Vec2{0}, screen_),
               glm::clamp(glm::ceil(clip->max), Vec2{0}, screen_)};
  // Both ends are clamped to the same visible box, so a primitive wholly outside it shrinks to
  // nothing and is dropped below.
  const PixelRect bounds{glm::ivec2(glm::clamp(glm::floor(box.min), visible.min, visible.max)),
                         glm::ivec2(glm::clamp(glm::ceil(box.max), visible.min, visible.max))};
  if (bounds.empty()) return;

  Primitive& primitive = primitives_.emplace_back();
  primitive.texture = texture;
  // Copied out of the texture, so that a later frame can be compared with this one without
  // following the old pointer.
  primitive.textureId = texture ? texture->id() : 0;
  primitive.version = texture ? texture->version() : 0;
  primitive.blend = blend;
  primitive.clip = clip;
  primitive.first = static_cast<std::uint32_t>(vertices_.size());
  primitive.count = static_cast<std::uint32_t>(vertices.size());
  primitive.bounds = bounds;
  // Must come after texture, blend and clip are set, as the hash reads them.
  primitive.hash = hashOf(primitive, vertices);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

// Only `mine.texture` is ever followed, so call this on the newer list, whose textures are still
// current, and pass the older one as `other`. The hash goes first because it settles most
// differences cheaply; the full comparison guards against two contents that share a hash.
bool DisplayList::same(const Primitive& mine, const DisplayList& other, const Primitive& theirs) const {
  if (mine.hash != theirs.hash || mine.textureId != theirs.textureId || mine.blend != theirs.blend ||
      mine.clip != theirs.clip || mine.count != theirs.count ||
      !std::ranges::equal(verticesOf(mine), other.verticesOf(theirs)))
    return false;
  // Without a texture both versions are 0, so the null pointer is not reached. With one, a change
  // outside the part shown does not count.
  return mine.version == theirs.version ||
         !mine.texture->changedSince(theirs.version, uvBounds(verticesOf(mine)));
}

DisplayList DisplayList::withoutHidden(float margin) const {
  std::vector<PixelRect> covers;
  std::vector<const Primitive*> shown;
  // Goes from front to back, so that all covers gathered so far lie in front of the primitive
  // tested.
  for (auto primitive = primitives_.rbegin(); primitive != primitives_.rend(); ++primitive) {
    // A single cover must hide all of it; two that hide it only together do not count.
    if (std::ranges::any_of(covers,
                            [&](const PixelRect& cover) { return cover.contains(primitive->bounds); }))
      continue;
    shown.push_back(&*primitive);
    const auto cover = coverOf(*primitive, verticesOf(*primitive), screen_, margin);
    if (!cover) continue;
    if (covers.size() < kMostOccluders) {
      covers.push_back(*cover);
    } else {
      // Once the list is full, a larger cover replaces the smallest. Forgetting a cover only means
      // that something hidden is drawn.
      auto& smallest = *std::ranges::min_element(covers, {}, &PixelRect::area);
      if (smallest.area() < cover->area()) smallest = *cover;
    }
  }
  DisplayList visible(screen_);
  visible.primitives_.reserve(shown.size());
  // `shown` was gathered from the front, so a second reversal restores the paint order.
  for (auto primitive = shown.rbegin(); primitive != shown.rend(); ++primitive) {
    Primitive& copy = visible.primitives_.emplace_back(**primitive);
    // The vertices are packed anew without those of hidden primitives, so the old position no
    // longer holds.
    copy.first = static_cast<std::uint32_t>(visible.vertices_.size());
    const auto vertices = verticesOf(**primitive);
    visible.vertices_.insert(visible.vertices_.end(), vertices.begin(), vertices.end());
  }
  return visible;
}

// Turns an opaque picture that fills the screen, with a translucent fill over it, into one
// primitive: the picture made fainter over a background of the fill's colour. For black at 0.6 the
// picture is drawn at 0.4 over black. This saves blending the whole screen a second time.
void DisplayList::foldTint() {
  if (primitives_.size() < 2) return;
  Primitive& picture = primitives_[0];
  const Primitive& tint = primitives_[1];
  const auto corners = verticesOf(tint);
  const Color color = corners.front().color;
  const std::optional<Rect> box = uprightBox(corners);
  const PixelRect screen{glm::ivec2{0}, glm::ivec2(glm::ceil(screen_))};
  // The fill must be plain, of one colour and reach every edge, and the picture must cover each
  // pixel of the screen. Otherwise the new background would show where the old one did.
  if (tint.texture || tint.blend != Blend::kAlpha || tint.clip || !box ||
      glm::any(glm::greaterThan(box->min, Vec2{0})) || glm::any(glm::lessThan(box->max, screen_)) ||
      !(color.a > 0 && color.a < 1) ||
      !std::ranges::all_of(corners, [&](const auto& corner) { return corner.color == color; }) ||
      coverOf(picture, verticesOf(picture), screen_, 0) != screen)
    return;
  // Premultiplied, the picture at 1 - a over the colour gives (1 - a) picture + a colour, as the fill over
  // it.
  for (auto& vertex : std::span(vertices_).subspan(picture.first, picture.count))
    vertex.color.a *= 1 - color.a;
  // The alpha has changed, and same() would compare a stale hash.
  picture.hash = hashOf(picture, verticesOf(picture));
  background_ = {color.r, color.g, color.b, 1};
  // Copied first, since `tint` refers into the vector that is about to shrink.
  const std::uint32_t removed = tint.count, first = tint.first;
  vertices_.erase(vertices_.begin() + first, vertices_.begin() + first + removed);
  primitives_.erase(primitives_.begin() + 1);
  // The picture's vertices come before the gap; those of all later primitives have moved down by
  // the number removed.
  for (std::size_t k = 1; k < primitives_.size(); ++k) primitives_[k].first -= removed;
}

void DisplayList::replay(platform::Gpu& gpu, std::span<const PixelRect> areas, Range range) const {
  const Color background = background_;
  std::vector<platform::Vertex> batch;
  std::vector<int> indices;
  const Primitive* batched = nullptr;
  const auto flush = [&] {
    if (!indices.empty()) gpu.draw(batched->texture, batched->blend, batched->clip, batch, indices);
    batch.clear();
    indices.clear();
  };
  // The area is taken in whole window pixels, and those on its edges lie partly beyond it: whatever reaches
  // into them must be drawn again too, or they keep the background. Less than a window pixel out, the
  // centre of a pixel that a primitive fills lies within half of one of its edge, ties included.
  const float density = gpu.density();
  // Half a window pixel, measured in the list's pixels, plus one: at a density of 2 that is 1, at
  // 0.25 it is 3.
  const int reach = density > 0 ? static_cast<int>(std::floor(0.5f / density)) + 1 : 1;
  for (const PixelRect& area : areas) {
    const PixelRect reached{area.min - reach, area.max + reach};
    if (range.onUnderlay) {
      gpu.beginAreaOnUnderlay(area.toRect());
    } else {
      gpu.beginArea(area.toRect(), background);
    }
    // A range may run past the end of the list, so both ends are cut to its size.
    const std::size_t from = std::min(range.first, primitives_.size());
    const std::size_t to = std::min(range.end, primitives_.size());
    for (const Primitive& primitive : std::span(primitives_).subspan(from, to - from)) {
      if (!primitive.bounds.overlaps(reached)) continue;
      // Only neighbours with equal state share a draw, which keeps the paint order. The flush must
      // come before `batched` moves on, since it draws with the old state.
      if (batched && (primitive.texture != batched->texture || primitive.blend != batched->blend ||
                      primitive.clip != batched->clip))
        flush();
      batched = &primitive;
      const int first = static_cast<int>(batch.size());
      const auto vertices = verticesOf(primitive);
      batch.insert(batch.end(), vertices.begin(), vertices.end());
      // Splits the fan into triangles around its first corner: four vertices starting at 4 give
      // 4,5,6 and 4,6,7.
      for (int next = first + 2; next < std::ssize(batch); ++next)
        indices.insert(indices.end(), {first, next - 1, next});
    }
    // What is gathered belongs to this area and must go out before the next one begins.
    flush();
  }
}

// Counts the leading primitives that both lists share, stopping at the first difference even if
// later ones match again.
std::size_t unchangedPrefix(const DisplayList& last, const DisplayList& next) {
  const auto& before = last.primitives();
  const auto& after = next.primitives();
  std::size_t count = 0;
  while (count < before.size() && count < after.size() && next.same(after[count], last, before[count]))
    ++count;
  return count;
}

// Matches the two lists in order and collects the bounds of whatever stays unmatched. Matches only
// ever move forward in both, so two primitives that swap places cannot both be kept, and a change
// of paint order counts as damage.
std::vector<PixelRect> damageBetween(const DisplayList& last, const DisplayList& next) {
  const auto& before = last.primitives();
  const auto& after = next.primitives();
  const auto same = [&](std::ptrdiff_t i, std::ptrdiff_t j) { return next.same(after[j], last, before[i]); };
  std::vector<bool> kept(before.size()), drawn(after.size());
  std::ptrdiff_t i = 0, j = 0, iEnd = std::ssize(before), jEnd = std::ssize(after);
  for (; i < iEnd && j < jEnd && same(i, j); ++i, ++j) kept[i] = drawn[j] = true;
  // Stops where the equal start ended, so no primitive is matched twice.
  for (; iEnd > i && jEnd > j && same(iEnd - 1, jEnd - 1); --iEnd, --jEnd)
    kept[iEnd - 1] = drawn[jEnd - 1] = true;
  // Greedy in between: whichever of the two lists reaches a match sooner skips ahead to it.
  while (i < iEnd && j < jEnd) {
    if (same(i, j)) {
      kept[i++] = drawn[j++] = true;
      continue;
    }
    // Say B C Y became X B C Z. At B against X, the step k = 1 finds B in the new list, so X is
    // skipped and stays marked as new; B and C then match, and Y and Z are left as a replacement.
    std::ptrdiff_t skipNext = 0, skipLast = 0;
    for (std::ptrdiff_t k = 1; k <= kLookAhead && !skipNext && !skipLast; ++k) {
      if (j + k < jEnd && same(i, j + k))
        skipNext = k;
      else if (i + k < iEnd && same(i + k, j))
        skipLast = k;
    }
    // No match within reach on either side: take the one as replaced by the other. This also
    // ensures that the loop moves on.
    if (!skipNext && !skipLast) skipNext = skipLast = 1;
    i += skipLast;
    j += skipNext;
  }
  std::vector<PixelRect> damage;
  // What is gone must be painted over where it was, and what is new drawn where it is; a primitive
  // that moved gives both areas.
  for (std::size_t k = 0; k < before.size(); ++k) {
    if (!kept[k]) addDamage(damage, before[k].bounds);
  }
  for (std::size_t k = 0; k < after.size(); ++k) {
    if (!drawn[k]) addDamage(damage, after[k].bounds);
  }
  return damage;
}

// Adds an area while keeping the list short, joining it with rectangles near enough that a single
// larger one costs little more. The result may cover more than was asked, never less.
void addDamage(std::vector<PixelRect>& rects, PixelRect area) {
  if (area.empty()) return;
  // Starts over after each join, as the grown area may now be close to rectangles that it passed
  // before. Each join removes one, so this ends.
  for (bool joined = true; joined;) {
    joined = false;
    for (auto rect = rects.begin(); rect != rects.end(); ++rect) {
      const std::int64_t allowed =
          static_cast<std::int64_t>(kJoinWaste * double(rect->area() + area.area())) + kJoinSlack;
      if (rect->contains(area) || joinWaste(*rect, area) <= allowed) {
        area = unite(*rect, area);
        // Erasing invalidates the iterator, hence the break.
        rects.erase(rect);
        joined = true;
        break;
      }
    }
  }
  rects.push_back(area);
  // The list was within the limit before this call and grew by one at most, so one join is enough.
  if (rects.size() <= kMostDamage) return;
  // Too many: join the two that waste least.
  std::size_t bestA = 0, bestB = 1;
  for (std::size_t a = 0; a < rects.size(); ++a) {
    for (std::size_t b = a + 1; b < rects.size(); ++b) {
      if (joinWaste(rects[a], rects[b]) < joinWaste(rects[bestA], rects[bestB]))
        std::tie(bestA, bestB) = std::tie(a, b);
    }
  }
  const PixelRect joined = unite(rects[bestA], rects[bestB]);
  // bestB is always the larger index, so erasing it leaves bestA where it was.
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
  rects[bestA] = joined;
}

}  // namespace engine
