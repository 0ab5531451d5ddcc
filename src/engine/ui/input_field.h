#pragma once

#include <string>

#include "engine/scene/action.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of text that the player types, composes through an input method, or pastes.
class InputField : public Control {
 public:
  Ref<Text> label;
  Ref<Text> placeholder;   ///< Shown while it is empty.
  int characterLimit = 0;  ///< 0 for none.
  Action onChange;         ///< With the text, after each edit by the player.
  Action onEndEdit;        ///< With the text, on Enter or when the focus leaves.

  const std::string& text() const { return text_; }
  void setText(std::string text);

 private:
  std::string text_;
};

}  // namespace engine
