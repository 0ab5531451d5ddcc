/*
 * Plays the naming of a new account from the player's side, through taps, typing, an input
 * method's composition and paste, and then checks what the server and the player's record hold. A
 * name goes through a filter of characters in the entry field, a check that needs no server for
 * empty and reserved names, and a server check both on entry and on confirmation. Each test starts
 * from a blank account, so that the login leads to the naming scene.
 */
#include "core/shell/account/account_creation.h"

#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "platform/text_entry.h"
#include "support/journey.h"

namespace game {
namespace {

constexpr auto kNameCheck = "/user/usernamecheck";

class NewAccount : public Journey {
 protected:
  void meetTheGuide() {
    player.enterTitle([](server::Player& account) { account = {}; }).logIn();
  }
  std::string entered() { return player.the<InputField>().text(); }
};

TEST(Nickname, KeepsLettersDigitsKanaAndKanji) {
  EXPECT_EQ(CreateScene::allowString("Ab 1-あア漢"), "Ab1あア漢");
  // The signs that ASCII has between Z and a pass with the letters, while @ and {, just outside A
  // to z, fall away. So do wide letters, the wide space, an emoji and a byte that is not UTF-8.
  EXPECT_EQ(CreateScene::allowString("_^`@{Ａ　😀\xff"), "_^`");
}

TEST_F(NewAccount, ANameIsComposedAndPastedAndLeadsToTheFirstStory) {
  player.launch("0_Scene_DataLoad").wait(2).tapScreen().tap("GuestButton").tap("GuestOk");
  player.waitFor("CreateIdScene");
  player.settle().snapshot("account-welcome").tap("TalkOn").tap("NameField");
  // The empty composition takes back what was being composed, so only the typed and the pasted
  // text remain; the filter drops the space and the hyphen, which leaves 春ノ7.
  player.compose("はる").snapshot("account-entry").compose("").type("春").paste(" ノ-7").tap("CheckName");
  player.waitFor("ConfirmName").snapshot("account-confirm");
  EXPECT_EQ(player.text("ChosenName"), "春ノ7");

  player.tap("ConfirmName").waitForText("春ノ7さん").snapshot("account-named").tap("TalkOn");
  player.waitForGone("CreateIdScene");
  EXPECT_EQ(server.player().name, "春ノ7");
  EXPECT_EQ(player.record().Get_UserNick(), "春ノ7");
  EXPECT_EQ(player.the<SceneData>().ReadyStory, 10002);
  EXPECT_FALSE(player.the<PopupManager>().PopupOn);
}

TEST_F(NewAccount, AComposedNameIsWrittenWhereItWillStayAndNoLonger) {
  meetTheGuide();
  player.tap("TalkOn").tap("NameField").type("ハル");
  const platform::TextEntry& entry = world().host().textEntry;
  const Object& field = *player.find("NameField");
  const float fieldLeft = toScreen(field).bounds(field.rect()).min.x;
  const auto screenBounds = [&](std::string_view mark) {
    const Ref<Object> found = player.find(mark);
    return toScreen(*found).bounds(found->rect());
  };

  player.compose("なが", 1, 1);
  const Rect short_ = entry.compositionArea();
  EXPECT_GT(short_.min.x, fieldLeft + 20) << "the candidates open at the composition, past what is written";
  EXPECT_NEAR(short_.min.x, screenBounds("Converted").min.x, 1) << "under the segment being converted";
  EXPECT_GT(screenBounds("Converted").min.x, screenBounds("Composition").min.x + 5)
      << "only the segment being converted is marked so";

  player.compose("ながいながいなまえをかえる", 2, 3).snapshot("account-composing");
  EXPECT_NEAR(entry.compositionArea().max.x, screenBounds("Converted").max.x, 1)
      << "the rectangle follows the segment being converted";
  // The two typed characters and the 13 being composed make 15, and the field shows the first 12.
  EXPECT_EQ(player.the<InputField>().label->text(), "ハルながいながいなまえを")
      << "no more than the limit shows";
  player.type("ながいながいなまえをかえる");
  EXPECT_EQ(entered(), "ハルながいながいなまえを");
  EXPECT_FALSE(player.shows("Converted"));
}

TEST_F(NewAccount, AnEmptyOrReservedNameIsNotSent) {
  meetTheGuide();
  player.tap("TalkOn").tap("NameField").type(" - ").press(platform::Key::kEnter).frames(2);
  EXPECT_EQ(entered(), "");
  player.type("guest").tap("CheckName");
  EXPECT_EQ(entered(), "guest") << "the emptied field takes the keyboard again";
  EXPECT_TRUE(player.reads("「guest」は使えません"));
  player.settle();
  // Neither the empty name nor the reserved one may cost a request.
  EXPECT_TRUE(server.requests(kNameCheck).empty());

  // The warning is of the name as it was; an empty one is warned of again.
  player.tap("NameField").type("ハル");
  EXPECT_FALSE(player.reads("「guest」は使えません"));
  EXPECT_EQ(player.text("NameBoard/Note"), "あとから変えることはできません。");
  player.tap("CheckName").waitFor("ConfirmName").tap("ChangeName").tap("NameField");
  // The field holds guest followed by ハル, so seven presses empty it.
  for (int letter = 0; letter < 7; ++letter) player.press(platform::Key::kBackspace);
  player.tap("CheckName");
  EXPECT_TRUE(player.reads("「guest」は使えません"));
}

TEST_F(NewAccount, ARefusalOfEitherCheckLeadsBackToTheEntry) {
  meetTheGuide();
  server.fail(kNameCheck, Fault::refusal());
  player.tap("TalkOn").tap("NameField").type("ハル").tap("CheckName").waitForText("そのお名前は使えません");
  player.tap("CheckName").tap("ChangeName");
  EXPECT_FALSE(player.shows("ConfirmName"));

  player.tap("CheckName").waitFor("ConfirmName");
  // Confirming asks the server a second time, so a name that passed on entry can still be refused
  // here.
  server.fail(kNameCheck, Fault::refusal());
  player.tap("ConfirmName").waitForText("そのお名前は使えません").snapshot("account-refused");
  EXPECT_TRUE(player.canTap("CheckName"));
  EXPECT_EQ(server.player().name, "guest");
}

}  // namespace
}  // namespace game
