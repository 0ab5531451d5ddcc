#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/basics.h"
#include "engine/resources/resources.h"
#include "platform/gpu.h"

namespace engine {

/// A PNG file. Its pixels are decoded when it is first drawn, so what stays out of view costs little.
class Picture {
 public:
  static constexpr ResourceKind kKind = ResourceKind::kPicture;

  explicit Picture(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }
  Vec2 size() const { return size_; }
  /// Null, after one error line, if the file turns out to be corrupt.
  const platform::Texture* texture(platform::Gpu& gpu);

 private:
  std::filesystem::path file_;
  Vec2 size_;
  bool decoded_ = false;
  std::unique_ptr<platform::Texture> texture_;
};

/// A shared picture; null shows nothing.
using Sprite = std::shared_ptr<Picture>;

Sprite loadSprite(std::string_view path);

}  // namespace engine
