#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Story : public Component {
 public:
  void Ready(int Storyidx, int storytype, int nextidx, int nextstring);
};

}  // namespace game
