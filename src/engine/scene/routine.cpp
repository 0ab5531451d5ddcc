#include "engine/scene/routine.h"

#include "engine/scene/world.h"

namespace engine {

void Routine::resume() {
  Condition& wakeWhen = handle_.promise().wakeWhen;
  if (wakeWhen && !wakeWhen()) return;
  wakeWhen = nullptr;
  handle_.resume();
}

Routine::Wait nextFrame() { return Routine::Wait(nullptr); }

Routine::Wait seconds(float duration) {
  // Thirty frames of 1/60 s must make half a second, whichever way they were rounded.
  constexpr double kRounding = 1e-5;
  return until([end = world().time() + duration - kRounding] { return world().time() >= end; });
}

Routine::Wait until(Routine::Condition condition) { return Routine::Wait(std::move(condition)); }

}  // namespace engine
