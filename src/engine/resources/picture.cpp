#include "engine/resources/picture.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

Picture::Picture(std::filesystem::path file) : file_(std::move(file)) {
  const auto size = platform::readPngSize(file_);
  if (!size) throw ContentError("not a PNG file");
  size_ = *size;
}

const platform::Texture* Picture::texture(const PictureRequest& request) {
  if (!std::exchange(asked_, true)) {
    askedIn_ = request.frame;
    if (!request.waits) {
      pending_ = request.decoder.decode(file_);
      return nullptr;
    }
  } else if (!pending_.valid()) {
    return texture_.get();
  } else if (!request.waits && request.frame == askedIn_) {
    return nullptr;
  }
  try {
    upload(request.gpu, pending_.valid() ? pending_.get() : PictureDecoder::decodeHere(file_));
  } catch (const std::runtime_error& error) {
    logError("Cannot decode {}: {}", file_.string(), error.what());
    texture_.reset();
  }
  return texture_.get();
}

void Picture::upload(platform::Gpu& gpu, const PictureDecoder::Bands& bands) {
  texture_ = gpu.createTexture(size_);
  bool opaque = true;
  for (const auto& [rows, top] : bands) {
    texture_->update(rows, {0, top});
    for (std::size_t alpha = 3; opaque && alpha < rows.pixels.size(); alpha += 4)
      opaque = rows.pixels[alpha] == 255;
  }
  // What it hides need not be drawn.
  texture_->opaque = opaque;
}

Sprite loadSprite(std::string_view path) { return world().resources().load<Picture>(path); }

}  // namespace engine
