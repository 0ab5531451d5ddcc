#pragma once

#include "core/game.h"

namespace game {

class Popup_L;
struct StoryPageData;

// PENDING
class Popup_L_Story : public Component {
 public:
  void Set_StoryPopup(const StoryPageData& story, Popup_L& frame);
};

}  // namespace game
