#include "lobby/amity_gauge.h"

namespace game {

// PENDING
COMPONENT(Amity) {}
void Amity::func(int) {}
void showProgress(Image&, Text&, int, int) {}

}  // namespace game
