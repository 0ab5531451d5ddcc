#include "platform/atlas.h"

#include <algorithm>

namespace platform {
namespace {

/// Blank pixels around each bitmap, so that filtering picks up nothing of its neighbours.
constexpr int kGap = 2;

std::unique_ptr<Texture> blankPage(Gpu& gpu) {
  auto page = gpu.createTexture(glm::ivec2{Atlas::kPageSide});
  const Bitmap band = Bitmap::blank({Atlas::kPageSide, Bitmap::kBandRows});
  for (int top = 0; top < Atlas::kPageSide; top += band.size.y) page->update(band, {0, top});
  return page;
}

}  // namespace

Atlas::Slot Atlas::add(const Bitmap& bitmap) {
  const glm::ivec2 room = bitmap.size + kGap;
  if (std::max(room.x, room.y) + kGap > kPageSide) return {};

  if (cursor_.x + room.x > kPageSide) {
    cursor_ = {kGap, cursor_.y + rowHeight_};
    rowHeight_ = 0;
  }
  if (pages_.empty() || cursor_.y + room.y > kPageSide) {
    pages_.push_back(blankPage(gpu_));
    cursor_ = {kGap, kGap};
    rowHeight_ = 0;
  }

  pages_.back()->update(bitmap, cursor_);
  const Rect uv{Vec2(cursor_) / float{kPageSide}, Vec2(cursor_ + bitmap.size) / float{kPageSide}};
  cursor_.x += room.x;
  rowHeight_ = std::max(rowHeight_, room.y);
  return {pages_.back().get(), uv};
}

}  // namespace platform
