#pragma once

#include "core/game.h"

namespace game {

// PENDING
class TutorialSc : public Component {
 public:
  void setTutorial(int type);
};

}  // namespace game
