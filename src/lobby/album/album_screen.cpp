#include "lobby/album/album_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Album) {}

}  // namespace game
