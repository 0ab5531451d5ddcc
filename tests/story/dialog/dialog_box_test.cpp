/*
 * Builds dialog boxes in a lobby popup and checks their height, their texts and how long a talk
 * bubble lives. The tests create them in the column that boxes sets up after entering the lobby.
 */
#include "story/dialog/dialog_box.h"

#include "support/journey.h"

namespace game {
namespace {

class DialogBox : public Journey {
 protected:
  Object& boxes() {
    Object& column = player.enterLobby().find("PopupCanvas")->createChild("Boxes");
    column.add<VerticalLayout>().valign = Layout::Align::kCenter;
    return column;
  }
};

TEST_F(DialogBox, GrowsWithItsLinesAndIsNeverLowerThanTwo) {
  // A third line adds 47 to the height, from 206 to 253, and an empty line counts as one. Type 6
  // puts no children in Mid, yet its height follows the text: 159 for one line, 206 for two.
  const struct {
    int type;
    std::optional<std::string_view> text;
    int lines, height;
  } cases[] = {{1, "", 2, 206},  {1, "a", 2, 206},    {2, "a\n", 2, 206}, {4, "a\n\nb", 3, 253},
               {6, "a", 0, 159}, {6, "a\nb", 0, 206}, {1, {}, 0, 206}};
  Object& parent = boxes();
  for (const auto& [type, text, lines, height] : cases) {
    const auto box = instantiate<Story_TextBox>("PatchRes/PreFabs/PreFab_Story_Dialog_Type1", parent);
    box->Set_TextBox(type, text, "", "");
    EXPECT_EQ(box->Mid->childCount(), lines) << text.value_or("no text");
    EXPECT_EQ(box->layout->size().y, height) << text.value_or("no text");
  }
}

TEST_F(DialogBox, EveryKindHoldsAFullLineAndPutsTheNicknameIn) {
  Object& parent = boxes();
  const std::string nickname = server.player().name;
  for (int kind = kSpeechBox; kind <= kTalkBox; ++kind) {
    const auto box = showDialog(
        parent, kind, "@#nicknameと@#nickname\n一二三四五六七八九十一二三四五六七八九十", "@#nickname");
    EXPECT_EQ(box->Mid->child(0)->get<Text>()->text(), fmt::format("{0}と{0}", nickname));
    EXPECT_TRUE(!box->NameText || box->NameText->text() == nickname);
  }
  player.frames(1).snapshot("dialog-boxes");
}

TEST_F(DialogBox, ABubbleShrinksAwayAfterTwoSecondsEvenIfItsFaceIsGone) {
  const auto box = showDialog(boxes(), kTalkBox, "a", "b");
  box->setanimating(nullptr);
  player.wait(1.9f);
  // Full size at 1.9 seconds; by 2.3 the box is gone and its reference tests false.
  EXPECT_EQ(box->object().scale.y, 1);
  player.wait(0.4f);
  EXPECT_FALSE(box);
}

}  // namespace
}  // namespace game
