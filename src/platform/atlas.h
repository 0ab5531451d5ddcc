#pragma once

#include <memory>
#include <vector>

#include "platform/gpu.h"

namespace platform {

/// Packs small bitmaps side by side into a few large textures, so that many can be drawn in one call.
class Atlas {
 public:
  static constexpr int kPageSide = 1024;
  /// The first page is this high, and each next one twice the one before, up to a square: a screen with few
  /// glyphs holds a small page. Once a page has been outgrown, all can be cleared to start again on one page
  /// of the larger height: smaller pages kept beside it would outweigh a square in a long run.
  static constexpr int kFirstPageHeight = 128;

  struct Slot {
    const Texture* texture = nullptr;  ///< Null for a bitmap larger than a page.
    Rect uv;
  };

  explicit Atlas(Gpu& gpu) : gpu_(gpu) {}

  Slot add(const Bitmap& bitmap);
  /// Of all pages.
  std::size_t pixelCount() const;
  /// Whether some page is lower than the next one would be.
  bool outgrown() const { return pages_.size() > 1 && pages_.front()->size().y < pageHeight_; }
  void clear() { pages_.clear(); }

 private:
  Gpu& gpu_;
  std::vector<std::unique_ptr<Texture>> pages_;
  glm::ivec2 cursor_{0};
  int rowHeight_ = 0;
  int pageHeight_ = kFirstPageHeight;  ///< Of the last page, or of the next after a clear.
};

}  // namespace platform
