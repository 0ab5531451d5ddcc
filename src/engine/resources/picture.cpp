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
  if (!std::exchange(decoded_, true)) {
    if (const auto bitmap = platform::readPng(file_)) texture_ = gpu.createTexture(*bitmap);
    if (!texture_) logError("Cannot decode {}", file_.string());
  }
  return texture_.get();
}

Sprite loadSprite(std::string_view path) { return world().resources().load<Picture>(path); }

}  // namespace engine
