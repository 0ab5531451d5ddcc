#pragma once

#include "core/game.h"

namespace game {

class UserData;

// PENDING
class Popup_CardAlbumInfo : public Component {
 public:
  void Set_CardsAlbumInfo(const std::string& img, const std::string& Cardname, const std::string& Cardinfo,
                          bool get, UserData& Sc);
};

}  // namespace game
