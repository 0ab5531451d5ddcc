/*
 * Reads the screen size from the running world and draws random numbers from its one generator,
 * which empty ranges leave untouched.
 */
#include "engine/shortcuts.h"

#include "platform/gpu.h"

namespace engine {

Vec2 screenSize() { return world().host().gpu.screenSize(); }

int randomInt(int low, int high) {
  return low < high ? std::uniform_int_distribution(low, high - 1)(world().random()) : low;
}

float randomFloat(float low, float high) {
  return low < high ? std::uniform_real_distribution(low, high)(world().random()) : low;
}

}  // namespace engine
