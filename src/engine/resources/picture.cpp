#include "engine/resources/picture.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

Picture::Picture(std::filesystem::path file) : file_(std::move(file)) {
  const auto size = platform::readPngSize(file_);
  if (!size) throw ContentError("not a PNG file");
  size_ = *size;
}

const platform::Texture* Picture::texture(platform::Gpu& gpu) {
  if (std::exchange(decoded_, true)) return texture_.get();
  try {
    texture_ = gpu.createTexture(size_);
    platform::readPng(file_, [this](const platform::Bitmap& band, int top) {
      texture_->update(band, {0, top});
    });
  } catch (const std::runtime_error& error) {
    logError("Cannot decode {}: {}", file_.string(), error.what());
    texture_.reset();
  }
  return texture_.get();
}

Sprite loadSprite(std::string_view path) { return world().resources().load<Picture>(path); }

}  // namespace engine
