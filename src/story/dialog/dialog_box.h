#pragma once

#include "core/game.h"

namespace game {

/// One line of a dialog box.
class Story_Text : public Component {
 public:
  void Set_Data(std::string TextData) { Textvalue->setText(std::move(TextData)); }

  Ref<Text> Textvalue;
};

/// A speech balloon with an optional speaker name, grown to fit its lines.
class Story_TextBox : public Component {
 public:
  /// Fills the box, once. `type` 1 to 4 picks the template of the lines.
  void Set_TextBox(int type, std::optional<std::string_view> str, std::string_view Name,
                   std::string_view usernick);
  /// Makes it a bubble that shrinks away after two seconds and then calms the speaker's face, `Data`.
  void setanimating(const Ref<Object>& Data);
  /// Removes the box at once, leaving the face as it is.
  void clearData();

  Ref<Object> Mid;     ///< Holds the lines.
  Ref<Text> NameText;  ///< Missing in the balloons without a speaker.
  Ref<Object> Parent;  ///< The face that a bubble belongs to.
  std::string Textvalue;
  int Type = 0;
  int Height = 112;
  Ref<Object> layout;  ///< What `Height` is given to.
  bool OnTimer = false;
  float Timer = 0;

 private:
  void onFrame() override;
  Ref<Story_Text> addLine();
};

/// The box templates. The first four are the balloon kinds of a script row.
enum DialogKind { kSpeechBox = 1, kThoughtBox, kNarrationBox, kEmphasisBox, kOfficeBox, kTalkBox };

/// Makes a box of a `DialogKind` under `parent` and fills it, with the player's nickname put in.
Ref<Story_TextBox> showDialog(Object& parent, int kind, std::string_view text, std::string_view speaker);

/// A line of the home character in the carousel's `slot`, in a bubble that goes away by itself.
Ref<Story_TextBox> showTalkBubble(Object& parent, std::string_view text, std::string_view speaker,
                                  const Object& slot);

}  // namespace game
