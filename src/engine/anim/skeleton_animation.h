#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/world_graphics.h"

namespace engine {

class SkeletonData;

/// A figure of bones and pictures that plays one animation at a time. `color` tints all of it.
class SkeletonAnimation : public WorldGraphic {
 public:
  /// Seconds since the animation was set; figures with equal times move in step.
  float trackTime = 0;

  void setData(const std::string& path);
  /// Starts it from time 0. An unknown name is an error line and changes nothing.
  void setAnimation(std::string_view name, bool loop = true);
  const std::string& animation() const { return animation_; }
  void setSkin(const std::string& name);
  const std::string& skin() const { return skin_; }

  void draw(Painter& painter) override;

 private:
  friend struct SkeletonAnimationDeclaration;

  void onFrame() override;
  void setLoopingAnimation(const std::string& name) { setAnimation(name); }

  std::shared_ptr<SkeletonData> data_;
  Sprite atlas_;
  std::string animation_;
  std::string skin_ = "default";
  bool loop_ = true;
};

}  // namespace engine
