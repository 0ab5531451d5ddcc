#pragma once

#include "core/game.h"

namespace game {

// PENDING
class Story_TextBox : public Component {
 public:
  void Set_TextBox(int type, const std::string& str, const std::string& Name, const std::string& usernick);
  void setanimating(Ref<Object> Data);
  float Timer = 0;
};

}  // namespace game
