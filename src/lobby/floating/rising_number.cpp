/*
 * Raises a number by 80 units a second while its alpha falls by one, then destroys it.
 */
#include "lobby/floating/rising_number.h"

namespace game {

void NumberOper::onFrame() {
  constexpr float kRiseRate = 80;
  if (txt->color.a <= 0) return object().destroy();
  txt->color.a -= deltaTime();
  txt->object().position.y += kRiseRate * deltaTime();
}

COMPONENT(NumberOper) { FIELD(txt); }

}  // namespace game
