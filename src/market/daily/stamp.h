#pragma once

#include "core/game.h"

namespace game {

/// One frame of a raised stamp coming down to its own size. False once it has landed.
inline bool lowerStamp(Object& stamp) {
  constexpr float kShrinkPerSecond = 5;
  stamp.scale = Vec2{moveTowards(stamp.scale.x, 1, kShrinkPerSecond * deltaTime())};
  return stamp.scale.x > 1;
}

}  // namespace game
