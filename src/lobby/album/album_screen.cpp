#include "lobby/album/album_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Album) {}

void Canvas_Album::delData() {}  // PENDING

}  // namespace game
