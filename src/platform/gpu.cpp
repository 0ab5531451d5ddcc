/*
 * Gives each texture an id of its own and a short memory of the areas updated, so that a caller
 * can ask whether the part it shows has changed since a version it noted. An update raises the
 * version, records its area in a ring, then hands the pixels to the subclass.
 */
#include "platform/gpu.h"

#include <atomic>
#include <glm/common.hpp>

namespace platform {
namespace {

std::atomic<std::uint64_t> lastTextureId{0};

}  // namespace

Texture::Texture(glm::ivec2 size) : size_(size), id_(++lastTextureId) {}

Texture::Texture(const Texture& page, Rect uv)
    : page_(&page), uv_(uv), size_(glm::round(Vec2(page.size()) * uv.size())), id_(++lastTextureId) {}

void Texture::update(const Bitmap& patch, glm::ivec2 offset) {
  changes_[++version_ % kRemembered] = {offset, offset + patch.size};
  write(patch, offset);
}

void Texture::update(const Planes& picture) {
  // Read as wide and as tall as the texture is.
  if (picture.size != size_) throw std::logic_error("the planes are not of the texture's size");
  changes_[++version_ % kRemembered] = {glm::ivec2{0}, size_};
  writePlanes(picture);
}

bool Texture::changedSince(std::uint64_t version, const Rect& uv) const {
  if (version == version_) return false;
  // The ring holds 32 areas: at version 40 those of 9 to 40, so that version 8 can still be
  // compared, while 7 is taken as changed.
  if (version > version_ || version_ - version > kRemembered) return true;
  // A texel beyond each side, which linear filtering blends in.
  const glm::ivec2 low = glm::ivec2(glm::floor(uv.min * Vec2(size_))) - 1;
  const glm::ivec2 high = glm::ivec2(glm::ceil(uv.max * Vec2(size_))) + 1;
  for (std::uint64_t later = version + 1; later <= version_; ++later) {
    const Change& change = changes_[later % kRemembered];
    if (change.min.x < high.x && low.x < change.max.x && change.min.y < high.y && low.y < change.max.y)
      return true;
  }
  return false;
}

}  // namespace platform
