#pragma once

#include "core/game.h"

namespace game {

/// The amount of a collected bubble, which rises and fades.
class NumberOper : public Component {
 public:
  void setData(int value) { txt->setNumber(value); }

  Ref<Text> txt;

 private:
  void onFrame() override;
};

}  // namespace game
