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

namespace {

/// The upright part around the centre where every pixel is opaque, as fractions; empty if the centre is not.
/// What it covers need not be drawn.
Rect opaquePartOf(const PictureDecoder::Bands& bands, glm::ivec2 size) {
  std::vector<const std::uint8_t*> rows(std::max(size.y, 0), nullptr);
  for (const auto& [band, top] : bands) {
    if (band.size.x != size.x) return {};
    for (int y = 0; y < band.size.y && top + y < size.y; ++y) rows[top + y] = &band.pixels[y * band.pitch()];
  }
  const auto opaque = [&rows](int x, int y) { return rows[y] && rows[y][4 * x + 3] == 255; };
  const glm::ivec2 centre = size / 2;
  if (size.x <= 0 || size.y <= 0 || !opaque(centre.x, centre.y)) return {};
  int left = centre.x, right = centre.x + 1;
  while (left > 0 && opaque(left - 1, centre.y)) --left;
  while (right < size.x && opaque(right, centre.y)) ++right;
  const auto rowOpaque = [&](int y) {
    const std::uint8_t* row = rows[y];
    for (int x = left; row && x < right; ++x) {
      if (row[4 * x + 3] != 255) return false;
    }
    return row != nullptr;
  };
  int upper = centre.y, lower = centre.y + 1;
  while (upper > 0 && rowOpaque(upper - 1)) --upper;
  while (lower < size.y && rowOpaque(lower)) ++lower;
  return {Vec2(left, upper) / Vec2(size), Vec2(right, lower) / Vec2(size)};
}

}  // namespace

void Picture::upload(platform::Gpu& gpu, const PictureDecoder::Bands& bands) {
  texture_ = gpu.createTexture(size_);
  for (const auto& [rows, top] : bands) texture_->update(rows, {0, top});
  texture_->opaquePart = opaquePartOf(bands, size_);
}

Sprite loadSprite(std::string_view path) { return world().resources().load<Picture>(path); }

}  // namespace engine
