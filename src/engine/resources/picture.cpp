/*
 * Turns a PNG file into a GPU texture on demand. Construction needs just the picture's size;
 * texture() starts the decoding, and a later call collects the pixels and uploads them. A packed
 * picture asks its page for the texture and lays a region over it, and its shared pointer keeps
 * the page alive.
 */
#include "engine/resources/picture.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

Picture::Picture(std::filesystem::path file) : file_(std::move(file)), name_(file_.stem().string()) {
  const auto size = platform::readPngSize(file_);
  if (!size) throw ContentError("not a PNG file");
  size_ = *size;
}

// Members are built in the header's order: file_ reads `page` before it is moved, and uv_ has to
// go through page_. A region at (64, 32) on a page of 256 by 128 starts at (0.25, 0.25).
Picture::Picture(std::shared_ptr<Picture> page, const Resources::Region& region)
    : file_(page->file()),
      name_(region.path.substr(region.path.rfind('/') + 1)),
      size_(region.size),
      page_(std::move(page)),
      uv_{region.at / page_->size(), (region.at + region.size) / page_->size()} {}

const platform::Texture* Picture::texture(const PictureRequest& request) {
  lastAsked_ = request.frame;
  if (page_) return regionOf(page_->texture(request));
  const glm::ivec2 wanted = pixelsFor(request.gpu.density());
  const bool grown = texture_ && glm::any(glm::greaterThan(wanted, pixels_));
  // One decode runs at a time, for the first request or once the texture is too small. A failed
  // file leaves asked_ set and no texture, so it is not tried again.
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
    // get() blocks until the worker is done and leaves pending_ invalid, even when it throws.
    upload(request.gpu,
           pending_.valid() ? pending_.get() : PictureDecoder::decodeHere(file_, glm::ivec2(size_), pixels_));
  } catch (const std::runtime_error& error) {
    logError("Cannot decode {}: {}", file_.string(), error.what());
    texture_.reset();
  }
  return texture_.get();
}

bool Picture::dropTextureUnusedSince(std::uint64_t frame) {
  if (!texture_ || pending_.valid() || lastAsked_ >= frame) return false;
  texture_.reset();
  // Otherwise the next request would count as a repeated one and start no decode.
  asked_ = false;
  return true;
}

const platform::Texture* Picture::regionOf(const platform::Texture* page) {
  if (!page) return nullptr;
  // Made again whenever the page's texture is, which may take the address of the one it replaces.
  if (!region_ || regionPage_ != page->id()) {
    region_ = std::make_unique<platform::TextureRegion>(*page, uv_);
    regionPage_ = page->id();
  }
  return region_.get();
}

glm::ivec2 Picture::pixelsFor(float density) const {
  // A hair under, so that a product that float arithmetic puts just above a whole number is not rounded up.
  constexpr float kRounding = 1e-3f;
  // At density 0.5, 101 pixels give 50.5 and so 51, while 100 give exactly 50.
  const glm::ivec2 drawn(glm::ceil(size_ * std::min(density, 1.0f) - kRounding));
  return glm::max(drawn, glm::ivec2(1));
}

void Picture::upload(platform::Gpu& gpu, PictureDecoder::Decoded decoded) {
  texture_ = gpu.createTexture(pixels_);
  for (const auto& [rows, top] : decoded.bands) texture_->update(rows, {0, top});
  texture_->opaquePart = decoded.opaquePart;
  texture_->inkFans = std::move(decoded.inkFans);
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
