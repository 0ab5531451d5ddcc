#pragma once

#include <string>

#include "engine/scene/action.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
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
  void onCreate() override;
  void onFrame() override;
  void onHidden() override { stopEditing(); }
  void onTap() override;
  bool onKeyboard(const platform::Event& event) override;
  void onFocusLost() override;

  void stopEditing();
  void press(platform::Key key);
  void insert(std::string_view typed);
  void replace(std::size_t begin, std::size_t count, std::u32string_view replacement);
  void compose(const platform::TextComposed& composed);
  std::size_t room() const;
  void refresh();
  void placeMark(Image& mark, Rect area) const;

  std::string text_;
  std::u32string composition_;   ///< The input method's unfinished text, shown at the caret.
  std::size_t composingAt_ = 0;  ///< The input method's cursor in it,
  std::size_t converted_ = 0;    ///< and the length of the segment it is converting from there.
  std::size_t caret_ = 0;        ///< In characters.
  /// What the input method's candidates open under, in the label's units: the segment being converted, else
  /// the whole composition, each with its underline.
  Rect candidatesUnder_;
  bool editing_ = false;
  float blinkTime_ = 0;
  Ref<Image> caretMark_;
  Ref<Image> compositionMark_;
  Ref<Image> convertedMark_;
};

}  // namespace engine
