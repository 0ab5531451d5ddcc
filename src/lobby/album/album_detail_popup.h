#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_CardAlbumInfo : public Component {
 public:
};

}  // namespace game
