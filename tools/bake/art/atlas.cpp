/*
 * Packs drawings into one picture by placing them in rows, called shelves. `packAtlas` crops each
 * drawing to its ink, lets `shelve` choose the places from the sizes alone, and then pastes the
 * crops there, matching them by index.
 */
#include "bake/art/atlas.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

constexpr int kShelfWidth = 1024;
/// Clear pixels around each region, so that filtering never reads a neighbour.
constexpr int kGap = 2;

}  // namespace

Shelving shelve(const std::vector<Box>& sizes, int gap, Box limit) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices, not boxes, so that places can be stored in input order; equal heights keep
  // their order.
  std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return sizes[i].height; });

  Shelving shelving{std::vector<Shelving::Place>(sizes.size())};
  Box* page = nullptr;
  int x = gap, y = gap;
  for (const size_t i : order) {
    const Box& size = sizes[i];
    // With a gap of 2 and a width limit of 20, a 10x8 box lies at (2, 2) and moves `x` to 14. A
    // 10x5 box no longer fits, and starts a shelf at y = 2 + 8 + 2 = 12.
    if (page && x + size.width > limit.width) {
      x = gap;
      y = page->height;
    }
    // A box on the first shelf stays whatever its height, since a new page would give it no more
    // room.
    if (!page || (y > gap && y + size.height + gap > limit.height)) {
      page = &shelving.pages.emplace_back(Box{0, 0, gap, gap});
      x = y = gap;
    }
    shelving.places[i] = {static_cast<int>(shelving.pages.size()) - 1, {x, y, size.width, size.height}};
    x += size.width + gap;
    page->width = std::max(page->width, x);
    page->height = std::max(page->height, y + size.height + gap);
  }
  return shelving;
}

Atlas packAtlas(const std::vector<std::string>& drawings, Box canvas) {
  std::vector<Raster> cropped;
  std::vector<Atlas::Entry> entries;
  std::vector<Box> sizes;
  for (const std::string& drawing : drawings) {
    Raster raster(canvas.width, canvas.height);
    raster.draw(drawing);
    const Box ink = raster.ink();
    cropped.emplace_back(ink.width, ink.height).paste(raster, ink, 0, 0);
    entries.push_back({ink});
    sizes.push_back(ink);
  }
  // The unbounded height keeps everything on a single page.
  const Shelving shelving = shelve(sizes, kGap, {0, 0, kShelfWidth, INT_MAX});
  const Box size = shelving.pages.empty() ? Box{0, 0, kGap, kGap} : shelving.pages.front();
  Raster page(size.width, size.height);
  for (size_t i = 0; i < entries.size(); ++i) {
    const Box& region = entries[i].region = shelving.places[i].box;
    page.paste(cropped[i], {0, 0, region.width, region.height}, region.x, region.y);
  }
  return {std::move(page), std::move(entries)};
}

}  // namespace bake
