/*
 * Fills the last page with rows of bitmaps, left to right, and opens a new page when no room is
 * left. `clear` drops only the pages; the next `add` then finds none, opens one and resets the
 * cursor and row height.
 */
#include "platform/atlas.h"

#include <algorithm>

namespace platform {
namespace {

/// Blank pixels around each bitmap, so that filtering picks up nothing of its neighbours.
constexpr int kGap = 2;

std::unique_ptr<Texture> blankPage(Gpu& gpu, int height) {
  auto page = gpu.createTexture({Atlas::kPageSide, height});
  const Bitmap band = Bitmap::blank({Atlas::kPageSide, std::min(Bitmap::kBandRows, height)});
  // Heights are 128 doubled, so whole bands of 32 rows fit exactly.
  for (int top = 0; top < height; top += band.size.y) page->update(band, {0, top});
  return page;
}

}  // namespace

Atlas::Slot Atlas::add(const Bitmap& bitmap) {
  const glm::ivec2 room = bitmap.size + kGap;
  // With a gap on both sides, the longest side that fits is 1020.
  if (std::max(room.x, room.y) + kGap > kPageSide) return {};

  if (cursor_.x + room.x > kPageSide) {
    cursor_ = {kGap, cursor_.y + rowHeight_};
    rowHeight_ = 0;
  }
  if (pages_.empty() || cursor_.y + room.y > pages_.back()->size().y) {
    // After a clear the height reached is kept, not doubled. A bitmap 300 high needs 304 rows, so
    // 128 grows to 512.
    if (!pages_.empty()) pageHeight_ = std::min(2 * pageHeight_, kPageSide);
    while (pageHeight_ < room.y + kGap) pageHeight_ *= 2;
    pages_.push_back(blankPage(gpu_, pageHeight_));
    cursor_ = {kGap, kGap};
    rowHeight_ = 0;
  }

  pages_.back()->update(bitmap, cursor_);
  const Vec2 pageSize(pages_.back()->size());
  const Rect uv{Vec2(cursor_) / pageSize, Vec2(cursor_ + bitmap.size) / pageSize};
  cursor_.x += room.x;
  rowHeight_ = std::max(rowHeight_, room.y);
  return {pages_.back().get(), uv};
}

std::size_t Atlas::pixelCount() const {
  std::size_t count = 0;
  for (const auto& page : pages_) count += std::size_t(page->size().x) * page->size().y;
  return count;
}

}  // namespace platform
