#include "bake/art/atlas.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

constexpr int kShelfWidth = 1024;
/// Clear pixels around each region, so that filtering never reads a neighbour.
constexpr int kGap = 2;

/// Gives each entry its region, on shelves from the tallest down. Returns the size of the page.
Box shelve(std::vector<Atlas::Entry>& entries) {
  std::vector<size_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return entries[i].ink.height; });

  Box page{0, 0, kGap, kGap};
  int x = kGap, y = kGap;
  for (const size_t i : order) {
    auto& [ink, region] = entries[i];
    if (x + ink.width > kShelfWidth) {
      x = kGap;
      y = page.height;
    }
    region = {x, y, ink.width, ink.height};
    x += ink.width + kGap;
    page.width = std::max(page.width, x);
    page.height = std::max(page.height, y + ink.height + kGap);
  }
  return page;
}

}  // namespace

Atlas packAtlas(const std::vector<std::string>& drawings, Box canvas) {
  std::vector<Raster> cropped;
  std::vector<Atlas::Entry> entries;
  for (const std::string& drawing : drawings) {
    Raster raster(canvas.width, canvas.height);
    raster.draw(drawing);
    const Box ink = raster.ink();
    cropped.emplace_back(ink.width, ink.height).paste(raster, ink, 0, 0);
    entries.push_back({ink});
  }
  const Box size = shelve(entries);
  Raster page(size.width, size.height);
  for (size_t i = 0; i < entries.size(); ++i) {
    const Box& region = entries[i].region;
    page.paste(cropped[i], {0, 0, region.width, region.height}, region.x, region.y);
  }
  return {std::move(page), std::move(entries)};
}

}  // namespace bake
