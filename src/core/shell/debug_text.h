#pragma once

#include "core/game.h"

namespace game {

/// A line of text on the screen for developers, on the object "Debugs".
class DebugText : public Component {
 public:
  void inputText(std::string st) { TestText->setText(std::move(st)); }

  Ref<Text> TestText;

 private:
  void onCreate() override { object().surviveSceneLoads(); }
};

/// Sets the debug line, if a scene has brought one.
void showDebugText(std::string_view text);

}  // namespace game
