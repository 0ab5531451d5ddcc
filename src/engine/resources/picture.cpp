#include "engine/resources/picture.h"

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

const platform::Texture* Picture::regionOf(const platform::Texture* page) {
  if (!page) return nullptr;
  // Made again whenever the page's texture is.
  if (!region_ || region_->placement().page != page)
    region_ = std::make_unique<platform::TextureRegion>(*page, uv_);
  return region_.get();
}

void Picture::upload(platform::Gpu& gpu, const PictureDecoder::Bands& bands) {
  texture_ = gpu.createTexture(size_);
  for (const auto& [rows, top] : bands) texture_->update(rows, {0, top});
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
