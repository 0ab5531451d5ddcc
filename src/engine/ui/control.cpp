/*
 * Multiplies a darker tint into the state of controls that are not interactable.
 */
#include "engine/ui/control.h"

namespace engine {

void Control::decorate(Painter::State& state) const {
  constexpr Color kDisabled{0.55f, 0.55f, 0.62f, 1};
  if (!interactable) state.tint = state.tint * kDisabled;
}

}  // namespace engine
