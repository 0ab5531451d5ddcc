#include "engine/resources/picture_decoder.h"

#include "engine/resources/picture_shrinker.h"

namespace engine {

PictureDecoder::PictureDecoder() : worker_([this] { work(); }) {}

PictureDecoder::~PictureDecoder() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  worker_.join();
}

std::future<PictureDecoder::Bands> PictureDecoder::decode(std::filesystem::path file, glm::ivec2 size,
                                                          glm::ivec2 scaledTo) {
  std::packaged_task<Bands()> task(
      [file = std::move(file), size, scaledTo] { return decodeHere(file, size, scaledTo); });
  std::future<Bands> bands = task.get_future();
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
  return bands;
}

PictureDecoder::Bands PictureDecoder::decodeHere(const std::filesystem::path& file, glm::ivec2 size,
                                                 glm::ivec2 scaledTo) {
  Bands bands;
  const auto keep = [&](platform::Bitmap rows, int top) { bands.push_back({std::move(rows), top}); };
  if (scaledTo == size) {
    platform::readPng(file, keep);
    return bands;
  }
  PictureShrinker shrinker(size, scaledTo, keep);
  platform::readPng(file, [&](const platform::Bitmap& rows, int) { shrinker.add(rows); });
  return bands;
}

void PictureDecoder::work() {
  for (;;) {
    std::packaged_task<Bands()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    task();
  }
}

}  // namespace engine
