/*
 * Builds a story balloon from the prefab of its kind, fills in the speaker and the text line by
 * line, and makes it as high as its lines. `showDialog` leaves it standing; `showTalkBubble` also
 * starts a timer, after which `onFrame` shrinks the balloon away and destroys it.
 */
#include "story/dialog/dialog_box.h"

#include "core/data/user_data.h"
#include "lobby/home/face.h"

namespace game {
namespace {

constexpr int kLineHeight = 47;
constexpr float kBubbleSeconds = 2;
// In scale per second: from a scale of 1 the balloon is gone in a fifth of a second.
constexpr float kShrinkSpeed = 5;

bool hasLineTemplate(int type) { return type >= kSpeechBox && type <= kEmphasisBox; }

std::string withNickname(std::string_view source, std::string_view nickname) {
  return replaceAll(source, "@#nickname", nickname);
}

/// Empty lines count, and so does an empty text.
std::vector<std::string_view> linesOf(std::string_view text) {
  // The views point into the caller's text, which must outlive them. "a", two line breaks and "b"
  // give three lines, the middle one empty.
  std::vector<std::string_view> lines;
  for (auto end = text.find('\n'); end != text.npos; end = text.find('\n')) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  lines.push_back(text);
  return lines;
}

}  // namespace

COMPONENT(Story_Text) { FIELD(Textvalue); }

COMPONENT(Story_TextBox) {
  FIELD(Mid);
  OPTIONAL_FIELD(NameText);
  FIELD(layout);
}

// Without a text only the name and type are set, and the height stays. Lines are split before the
// nickname goes in, so a nickname cannot add a line.
void Story_TextBox::Set_TextBox(int type, std::optional<std::string_view> str, std::string_view Name,
                                std::string_view usernick) {
  if (NameText) NameText->setText(withNickname(Name, usernick));
  Type = type;
  Textvalue = str.value_or("");
  if (!str) return;

  const auto lines = linesOf(Textvalue);
  for (const std::string_view line : lines) {
    if (const auto label = addLine()) label->Set_Data(withNickname(line, usernick));
  }
  // A balloon is never lower than two lines.
  if (lines.size() == 1 && hasLineTemplate(Type)) addLine();
  // For types with a line template, one line and two lines both add 94 to the height, and three
  // add 141.
  layout->setSize({layout->size().x, Height});
}

// The height grows even for a type without a line template, where no label is made and null is
// returned.
Ref<Story_Text> Story_TextBox::addLine() {
  Height += kLineHeight;
  if (!hasLineTemplate(Type)) return nullptr;
  return instantiate<Story_Text>(fmt::format("PatchRes/PreFabs/PreFab_Story_Dialog_T{}Text", Type), *Mid);
}

void Story_TextBox::setanimating(const Ref<Object>& Data) {
  Parent = Data;
  OnTimer = true;
}

void Story_TextBox::clearData() {
  OnTimer = false;
  object().destroy();
}

void Story_TextBox::onFrame() {
  if (!OnTimer) return;
  Timer += deltaTime();
  if (Timer < kBubbleSeconds) return;
  object().scale.y -= kShrinkSpeed * deltaTime();
  if (object().scale.y > 0) return;
  // `Parent` may be null, and then the balloon goes without changing a face.
  if (Parent) playHomeFace(*Parent->parent(), kNeutralFace);
  clearData();
}

Ref<Story_TextBox> showDialog(Object& parent, int kind, std::string_view text, std::string_view speaker) {
  auto box =
      instantiate<Story_TextBox>(fmt::format("PatchRes/PreFabs/PreFab_Story_Dialog_Type{}", kind), parent);
  // A kind without its own line template keeps its own box but borrows the speech box's lines;
  // otherwise its text would get no labels.
  box->Set_TextBox(hasLineTemplate(kind) ? kind : kSpeechBox, text, speaker, playerRecord().Get_UserNick());
  return box;
}

Ref<Story_TextBox> showTalkBubble(Object& parent, std::string_view text, std::string_view speaker,
                                  const Object& slot) {
  auto box = showDialog(parent, kTalkBox, text, speaker);
  box->setanimating(slot.child(kHomeFace));
  return box;
}

}  // namespace game
