#pragma once

#include "core/game.h"

namespace game {

class Popup_L;
class Story;

// PENDING
class Popup_L_StoryEnd : public Component {
 public:
  void Set_EndFunc(int storynumber, int nextstoryidx, int nextstring, int storytype, Popup_L& frame,
                   Story& Sc);
};

}  // namespace game
