/*
 * Shows a posed skeleton in the world. SkeletonData works out the pieces for the current skin,
 * animation and time, and draw() paints each from the shared atlas picture; the figure itself
 * keeps only its choices and its clock.
 */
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
  atlas_ = data_ ? loadSprite(data_->atlas()) : nullptr;
}

void SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
  // Before any data is set a name is taken unchecked; pose() shows the figure at rest if it proves
  // unknown.
  if (data_ && !data_->hasAnimation(name)) return logError("{} has no animation '{}'", describe(), name);
  animation_ = name;
  loop_ = loop;
  // Setting the animation that already plays also starts it over.
  trackTime = 0;
}

void SkeletonAnimation::setSkin(const std::string& name) {
  if (data_ && !data_->hasSkin(name)) return logError("{} has no skin '{}'", describe(), name);
  skin_ = name;
}

void SkeletonAnimation::onFrame() { trackTime += deltaTime(); }

void SkeletonAnimation::draw(Painter& painter) {
  if (!atlas_) return;
  const Transform toScreen = painter.state.toScreen;
  for (const SkeletonData::Piece& piece : data_->pose(skin_, animation_, trackTime, loop_)) {
    painter.state.toScreen = toScreen * piece.transform;
    if (const auto* texture = painter.textureFor(atlas_, piece.area, color)) {
      // Atlas pixels become shares of its size: 64 of 256 is 0.25.
      const Rect uv{piece.region.min / atlas_->size(), piece.region.max / atlas_->size()};
      painter.quad(texture, piece.area, uv, color);
    }
  }
  // Each piece replaced the transform, so the caller's is put back.
  painter.state.toScreen = toScreen;
}

}  // namespace engine
