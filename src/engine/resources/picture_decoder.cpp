/*
 * Decodes PNG files into bands of rows on one worker thread, then measures where the pixels are
 * opaque and where there is ink. decode() queues a task that work() runs, and its result or
 * exception travels through the future. The mutex guards the queue and the stop flag; decodeHere()
 * touches no member, so a caller can also run it directly.
 */
#include "engine/resources/picture_decoder.h"

#include "engine/resources/coverage.h"
#include "engine/resources/picture_shrinker.h"

namespace engine {

// The thread uses the other members as soon as it starts, so worker_ has to stay the last one
// declared.
PictureDecoder::PictureDecoder() : worker_([this] { work(); }) {}

PictureDecoder::~PictureDecoder() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    // Destroying the waiting tasks breaks their futures; one already running is finished before
    // join() returns.
    queue_.clear();
  }
  wake_.notify_one();
  worker_.join();
}

std::future<PictureDecoder::Decoded> PictureDecoder::decode(std::filesystem::path file, glm::ivec2 size,
                                                            glm::ivec2 scaledTo) {
  std::packaged_task<Decoded()> task(
      [file = std::move(file), size, scaledTo] { return decodeHere(file, size, scaledTo); });
  std::future<Decoded> decoded = task.get_future();
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
  return decoded;
}

PictureDecoder::Decoded PictureDecoder::decodeHere(const std::filesystem::path& file, glm::ivec2 size,
                                                   glm::ivec2 scaledTo) {
  Decoded decoded;
  Bands& bands = decoded.bands;
  const auto keep = [&](platform::Bitmap rows, int top) { bands.push_back({std::move(rows), top}); };
  if (scaledTo == size) {
    platform::readPng(file, keep);
  } else {
    PictureShrinker shrinker(size, scaledTo, keep);
    platform::readPng(file, [&](const platform::Bitmap& rows, int) { shrinker.add(rows); });
  }
  // Here rather than on the frame's thread, which uploads it.
  const int width = bands.empty() ? 0 : bands.front().rows.size.x;
  std::vector<const std::uint8_t*> rows;
  for (const auto& [band, top] : bands) {
    // Each band must start where the rows so far end. If not, the pixels are returned without an
    // opaque part or fans.
    if (band.size.x != width || top != std::ssize(rows)) return decoded;
    for (int y = 0; y < band.size.y; ++y) rows.push_back(&band.pixels[std::size_t(y) * band.pitch()]);
  }
  const glm::ivec2 made{width, int(rows.size())};
  if (made != scaledTo) return decoded;
  decoded.opaquePart = opaquePartOf(rows, made);
  decoded.inkFans = inkFansOf(rows, made);
  return decoded;
}

void PictureDecoder::work() {
  for (;;) {
    std::packaged_task<Decoded()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    // Run with the mutex released, so that decode() need not wait for a whole picture.
    task();
  }
}

}  // namespace engine
