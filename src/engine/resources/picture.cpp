#include "engine/resources/picture.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/resources/ink.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

Picture::Picture(std::filesystem::path file) : file_(std::move(file)), name_(file_.stem().string()) {
  const auto size = platform::readPngSize(file_);
  if (!size) throw ContentError("not a PNG file");
  size_ = *size;
}

Picture::Picture(std::shared_ptr<Picture> page, const Resources::Region& region)
    : file_(page->file()),
      name_(region.path.substr(region.path.rfind('/') + 1)),
      size_(region.size),
      page_(std::move(page)),
      uv_{region.at / page_->size(), (region.at + region.size) / page_->size()} {}

const platform::Texture* Picture::texture(const PictureRequest& request) {
  if (page_) return regionOf(page_->texture(request));
  const glm::ivec2 wanted = pixelsFor(request.gpu.density());
  const bool grown = texture_ && glm::any(glm::greaterThan(wanted, pixels_));
  if (!pending_.valid() && (!std::exchange(asked_, true) || grown)) {
    askedIn_ = request.frame;
    pixels_ = wanted;
    if (!request.waits) {
      pending_ = request.decoder.decode(file_, glm::ivec2(size_), pixels_);
      return texture_.get();
    }
  } else if (!pending_.valid() || (!request.waits && request.frame == askedIn_)) {
    return texture_.get();
  }
  try {
    upload(request.gpu,
           pending_.valid() ? pending_.get() : PictureDecoder::decodeHere(file_, glm::ivec2(size_), pixels_));
  } catch (const std::runtime_error& error) {
    logError("Cannot decode {}: {}", file_.string(), error.what());
    texture_.reset();
  }
  return texture_.get();
}

const platform::Texture* Picture::regionOf(const platform::Texture* page) {
  if (!page) return nullptr;
  // Made again whenever the page's texture is.
  if (!region_ || region_->placement().page != page)
    region_ = std::make_unique<platform::TextureRegion>(*page, uv_);
  return region_.get();
}

glm::ivec2 Picture::pixelsFor(float density) const {
  // A hair under, so that a product that float arithmetic puts just above a whole number is not rounded up.
  constexpr float kRounding = 1e-3f;
  const glm::ivec2 drawn(glm::ceil(size_ * std::min(density, 1.0f) - kRounding));
  return glm::max(drawn, glm::ivec2(1));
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
  texture_ = gpu.createTexture(pixels_);
  for (const auto& [rows, top] : bands) texture_->update(rows, {0, top});
  texture_->opaquePart = opaquePartOf(bands, pixels_);
  texture_->inkFans = inkFansOf(bands, pixels_);
}

Sprite loadSprite(std::string_view path) {
  Resources& resources = world().resources();
  const Resources::Region* region = resources.region(path);
  if (!region) return resources.load<Picture>(path);
  return resources.load<Picture>(path, [&](const std::filesystem::path&) -> std::shared_ptr<Picture> {
    Sprite page = resources.load<Picture>(region->page);
    if (!page) throw ContentError("its page is missing");
    return std::make_shared<Picture>(std::move(page), *region);
  });
}

}  // namespace engine
