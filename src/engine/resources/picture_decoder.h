#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace engine {

/// Decodes PNG files, in the order asked, on a thread beside the frame's.
class PictureDecoder {
 public:
  struct Band {
    platform::Bitmap rows;
    int top = 0;
  };
  using Bands = std::vector<Band>;
  /// A picture's pixels, and where they are clear and where opaque, which drawing it can make use of.
  struct Decoded {
    Bands bands;
    platform::Rect opaquePart;
    std::vector<std::array<platform::Vec2, 5>> inkFans;
  };

  PictureDecoder();
  /// What is still waiting is dropped, and its futures are broken.
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  /// A file of `size` pixels, scaled down to `scaledTo`. The future throws what `platform::readPng` throws.
  std::future<Decoded> decode(std::filesystem::path file, glm::ivec2 size, glm::ivec2 scaledTo);
  /// On the calling thread.
  static Decoded decodeHere(const std::filesystem::path& file, glm::ivec2 size, glm::ivec2 scaledTo);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<Decoded()>> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
