#include "engine/anim/skeleton_animation.h"

#include "engine/anim/skeleton_data.h"
#include "engine/scene/component_type.h"
#include "engine/shortcuts.h"

namespace engine {

COMPONENT(SkeletonAnimation) {
  property("data", &Self::setData);
  property("animation", &Self::setLoopingAnimation);
  property("skin", &Self::setSkin);
  field("order", &Self::sortingOrder);
  FIELD(color);
}

void SkeletonAnimation::setData(const std::string& path) {
  data_ = world().resources().load<SkeletonData>(path);
}

void SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
  if (data_ && !data_->hasAnimation(name)) return logError("{} has no animation '{}'", describe(), name);
  animation_ = name;
  loop_ = loop;
  trackTime = 0;
}

bool SkeletonAnimation::hasAnimation(std::string_view name) const {
  return data_ && data_->hasAnimation(name);
}

void SkeletonAnimation::setSkin(const std::string& name) {
  if (data_ && !data_->hasSkin(name)) return logError("{} has no skin '{}'", describe(), name);
  skin_ = name;
}

void SkeletonAnimation::onFrame() { trackTime += deltaTime(); }

void SkeletonAnimation::draw(Painter& painter) {
  const platform::Texture* atlas = data_ ? data_->atlas()->texture(painter.gpu()) : nullptr;
  if (!atlas) return;
  const Transform toScreen = painter.state.toScreen;
  for (const SkeletonData::Piece& piece : data_->pose(skin_, animation_, trackTime, loop_)) {
    painter.state.toScreen = toScreen * piece.transform;
    painter.quad(atlas, piece.area, piece.uv, color);
  }
  painter.state.toScreen = toScreen;
}

}  // namespace engine
