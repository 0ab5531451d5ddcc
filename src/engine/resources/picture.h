#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "engine/basics.h"
#include "engine/resources/picture_decoder.h"
#include "engine/resources/resources.h"
#include "platform/gpu.h"

namespace engine {

/// The frame that asks for pictures, and what it needs to make them.
struct PictureRequest {
  platform::Gpu& gpu;
  PictureDecoder& decoder;
  std::uint64_t frame = 0;
  bool waits = false;  ///< For a drawing that must be whole, such as one that is read back.
};

/// A PNG file. What stays out of view costs little: its pixels are decoded when it is first drawn, beside the
/// frame. The next frame that draws it waits for them, so that every run shows it from the same frame on.
/// In a window of fewer pixels than the screen, its texture has no more pixels than it is drawn with; once
/// the window grows, it is decoded again, and the smaller texture shows meanwhile.
class Picture {
 public:
  static constexpr ResourceKind kKind = ResourceKind::kPicture;

  explicit Picture(std::filesystem::path file);
  /// The part of `page` that `region` says.
  Picture(std::shared_ptr<Picture> page, const Resources::Region& region);

  /// A packed picture's is its page's.
  const std::filesystem::path& file() const { return file_; }
  /// The last part of its resource path.
  const std::string& name() const { return name_; }
  Vec2 size() const { return size_; }
  /// Null while it is being decoded, and after one error line if the file turns out to be corrupt.
  const platform::Texture* texture(const PictureRequest& request);
  /// Gives back its texture when no frame since `frame` has asked for it; asked again, it is decoded anew.
  /// Whether it gave one back.
  bool dropTextureUnusedSince(std::uint64_t frame);
  bool holdsTexture() const { return texture_ != nullptr; }

 private:
  glm::ivec2 pixelsFor(float density) const;
  void upload(platform::Gpu& gpu, PictureDecoder::Decoded decoded);
  const platform::Texture* regionOf(const platform::Texture* page);

  std::filesystem::path file_;
  std::string name_;
  Vec2 size_;
  std::shared_ptr<Picture> page_;
  Rect uv_;
  std::unique_ptr<platform::TextureRegion> region_;
  std::uint64_t regionPage_ = 0;  ///< The id of the page's texture that `region_` lies on.
  glm::ivec2 pixels_{0};          ///< Of the texture, or of the one being decoded.
  bool asked_ = false;
  std::uint64_t askedIn_ = 0;
  std::uint64_t lastAsked_ = 0;
  std::future<PictureDecoder::Decoded> pending_;
  std::unique_ptr<platform::Texture> texture_;
};

/// A shared picture; null shows nothing.
using Sprite = std::shared_ptr<Picture>;

Sprite loadSprite(std::string_view path);

}  // namespace engine
