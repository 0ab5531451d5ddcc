#pragma once

#include "core/game.h"

namespace game {

/// Turns three layers of light clockwise, each at its own pace.
class Rewardanim : public Component {
 public:
  Ref<Image> Rotate1, Rotate2, Rotate3;

 private:
  void onFrame() override;
};

/// One frame's share of a clockwise turn; a negative speed turns the other way.
void turn(Object& object, float degreesPerSecond);

}  // namespace game
