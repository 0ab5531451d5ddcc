#include "lobby/album/album_detail_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_CardAlbumInfo) {}

void Popup_CardAlbumInfo::Set_CardsAlbumInfo(const std::string&, const std::string&, const std::string&, bool,
                                             UserData&) {}  // PENDING

}  // namespace game
