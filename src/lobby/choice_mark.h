#pragma once

#include "core/game.h"

namespace game {

/// Shows which entry of a bar is the chosen one, in gold.
class ChoiceMark : public Component {
 public:
  void choose(int index);

  std::vector<Ref<Object>> choices;
  int chosen = 0;

 private:
  void onCreate() override { choose(chosen); }
};

}  // namespace game
