#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Popup_Notices : public Component {
 public:
  void NoticeButtonSet();
};

}  // namespace game
