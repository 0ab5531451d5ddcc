/*
 * Moves pictures one frame at a time. swellAndFade keeps its state in the picture alone, while
 * Shake walks through its stops by next_, where kStops means at rest and makes step do nothing.
 */
#include "missions/battle/motions.h"

namespace game {
namespace {

constexpr float kShakeSpeed = 450;
constexpr Color kHurtColor{1, 0, 0, 1};

}  // namespace

bool swellAndFade(Image& picture, Vec2 growth, float fade) {
  picture.object().scale += growth * deltaTime();
  picture.color.a -= fade * deltaTime();
  return picture.color.a <= 0;
}

void Shake::step(Image& picture) {
  if (next_ == kStops) return;
  picture.color = kHurtColor;
  float& x = picture.object().position.x;
  const float direction = next_ == kRightStop ? 1 : -1;
  x += direction * kShakeSpeed * deltaTime();
  // The sign lets one test serve both directions: going left to a stop at -10, an x of -12 gives
  // 2, so the stop is passed. After the last one, stop puts x exactly at rest.
  if (direction * (x - stops_[next_]) >= 0 && ++next_ == kStops) stop(picture);
}

void Shake::stop(Image& picture) {
  next_ = kStops;
  picture.object().position.x = stops_.back();
  picture.color = kWhite;
}

}  // namespace game
