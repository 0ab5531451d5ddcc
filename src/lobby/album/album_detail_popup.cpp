#include "lobby/album/album_detail_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_CardAlbumInfo) {}

}  // namespace game
