/*
 * Rotates three images a little each frame, scaled by the frame time.
 */
#include "core/shell/rewards/turning_rays.h"

#include <cmath>

namespace game {

COMPONENT(Rewardanim) {
  FIELD(Rotate1);
  FIELD(Rotate2);
  FIELD(Rotate3);
}

void Rewardanim::onFrame() {
  constexpr float kFast = 50, kMedium = 25, kSlow = 13;
  turn(Rotate1->object(), kFast);
  turn(Rotate2->object(), kMedium);
  turn(Rotate3->object(), kSlow);
}

void turn(Object& object, float degreesPerSecond) {
  // std::fmod keeps the sign, so the angle stays between -360 and 360.
  object.rotation = std::fmod(object.rotation - degreesPerSecond * deltaTime(), 360.f);
}

}  // namespace game
