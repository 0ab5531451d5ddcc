#include "core/shell/rewards/turning_rays.h"

#include <cmath>

namespace game {

COMPONENT(Rewardanim) {
  FIELD(Rotate1);
  FIELD(Rotate2);
  FIELD(Rotate3);
}

void Rewardanim::onFrame() {
  turn(Rotate1->object(), 50);
  turn(Rotate2->object(), 25);
  turn(Rotate3->object(), 13);
}

void turn(Object& object, float degreesPerSecond) {
  object.rotation = std::fmod(object.rotation - degreesPerSecond * deltaTime(), 360.f);
}

}  // namespace game
