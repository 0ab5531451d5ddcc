#pragma once

#include "core/game.h"

namespace game {

/// One frame of a value that goes to and fro at `speed` a second. It heads for `there` while `outward` is
/// set and for `home` otherwise, and turns round on arrival.
inline void swing(float& value, bool& outward, float home, float there, float speed) {
  const float end = outward ? there : home;
  value = moveTowards(value, end, speed * deltaTime());
  if (value == end) outward = !outward;
}

}  // namespace game
