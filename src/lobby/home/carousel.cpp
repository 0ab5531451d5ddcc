#include "lobby/home/carousel.h"

namespace game {

// PENDING
COMPONENT(CharChangeSc) {}

}  // namespace game
