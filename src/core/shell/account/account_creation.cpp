/*
 * Walks a new player from the guide's greeting through entering, checking and confirming a
 * nickname, and then into the first story. The greeting's tap opens the entry board, the server
 * checks the name, and confirming has it checked once more before it is registered. From the first
 * check on, the name travels in name_ and not in the input field. Replies that find the screen
 * gone are dropped.
 */
#include "core/shell/account/account_creation.h"

#include "core/data/characters.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "engine/utf8.h"
#include "story/dialog/dialog_box.h"
#include "story/story_state.h"

namespace game {
namespace {

constexpr int kOpeningLine = 80155, kClosingLine = 80156;
constexpr int kAskName = 80115, kNameRules = 80136, kNameNote = 80137;
constexpr int kAskConfirmation = 80138, kConfirmationNote = 80139;
constexpr int kNameMissing = 100000013, kNameRefused = 100000004;

// Both ends of a range belong to it.
constexpr std::pair<char32_t, char32_t> kNicknameRanges[] = {
    {U'A', U'z'},     {U'0', U'9'},                                          // with the six signs after "Z"
    {0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF},                    // kana
    {0x2E80, 0x2EFF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FBF}, {0xF900, 0xFAFF},  // kanji
};

/// Empty, or the name that every new account has.
bool isMissing(std::string_view name) { return name.empty() || name == "guest" || name == "Guest"; }

bool isNicknameLetter(char32_t letter) {
  return std::ranges::any_of(
      kNicknameRanges, [letter](auto range) { return letter >= range.first && letter <= range.second; });
}

}  // namespace

COMPONENT(CreateScene) {
  FIELD(Dialogloc);
  FIELD(CreateIdObj);
  FIELD(NameSpace);
  FIELD(Btn1);
  FIELD(Btn2);
  FIELD(Btn3);
  FIELD(TalkBtn);
  FIELD(nickInputField);
  FIELD(NickText2);
  FIELD(Enjitxt1);
  FIELD(Enjitxt2);
  FIELD(Enjitxt3);
  FIELD(OkText1);
  FIELD(OkText2);
  FIELD(CancelText);
  HANDLER(filterNickname);
  HANDLER(nameEdited);
  HANDLER(OnNext);
  HANDLER(OnBtn1);
  HANDLER(Onbtn2);
  HANDLER(OnBtn3);
  CALLBACK(recvNamedata);
  CALLBACK(recvNamedata2);
  CALLBACK(recvName);
}

// OnBtn3() serves as the reset to the entry step. The board itself stays as it is until OnNext()
// opens it.
void CreateScene::setCreateScene() {
  OnBtn3();
  setUiText(OkText1, kTextOk);
  setUiText(OkText2, kTextOk);
  setUiText(CancelText, kTextCancel);
  say(kOpeningLine);
  setActive(true);
}

// Also brings back the talk button, which OnNext() hides, so each line spoken here allows one more
// tap.
void CreateScene::say(int text) {
  showDialog(*Dialogloc, kTalkBox, uiText(text), uiText(nameTextId(kGuide)));
  TalkBtn->setActive(true);
}

// Works on whole code points, since a kana or kanji takes several bytes in UTF-8. "Ab-1 あ" becomes
// "Ab1あ": the hyphen and the space lie in none of the ranges.
std::string CreateScene::allowString(std::string_view text) {
  std::u32string letters = decodeUtf8(text);
  std::erase_if(letters, std::not_fn(isNicknameLetter));
  return encodeUtf8(letters);
}

void CreateScene::nameEdited(const std::string& text) {
  // The warning was of the name as it stood when it was checked.
  if (warned_ && !isMissing(allowString(text))) {
    warned_ = false;
    setUiText(Enjitxt3, kNameNote);
  }
}

// If nothing is left, as with "!?", the field is selected again for another try.
void CreateScene::filterNickname(const std::string& text) {
  nickInputField->setText(allowString(text));
  if (nickInputField->text().empty()) startRoutine(selectField());
}

/// A frame later, as the field is still giving up the focus.
Routine CreateScene::selectField() {
  co_await nextFrame();
  Control& field = *nickInputField;
  // The board may have been closed during the frame's wait.
  if (field.shown()) field.onTap();
}

void CreateScene::OnNext() {
  TalkBtn->setActive(false);
  // The first tap finds Scene at 1, sets it to 2 and opens the board. The next one, after the
  // closing line, finds 2 and hands over.
  if (std::exchange(Scene, 2) == 2) return startRoutine(handOver());
  Dialogloc->destroyChildren();
  CreateIdObj->setActive(true);
}

// Sets up both steps of the board: entry with one button, or confirmation with two and the name on
// show. It overwrites the note in Enjitxt3, so a caller with a message of its own must set it
// afterwards.
void CreateScene::showStep(bool confirming) {
  NameSpace->setActive(!confirming);
  Btn1->setActive(!confirming);
  Btn2->setActive(confirming);
  Btn3->setActive(confirming);
  NickText2->setText(confirming ? name_ : "");
  setUiText(Enjitxt1, confirming ? kAskConfirmation : kAskName);
  setUiText(Enjitxt2, kNameRules);
  setUiText(Enjitxt3, confirming ? kConfirmationNote : kNameNote);
  warned_ = false;
}

void CreateScene::OnBtn1() {
  const std::string& NickText = nickInputField->text();
  // A missing name is caught here and never sent.
  if (isMissing(NickText)) {
    warned_ = true;
    return setUiText(Enjitxt3, kNameMissing);
  }
  name_ = NickText;
  send(Message::CUserNameCheck{.name = name_}, *this, "recvNamedata");
}

// A refusal leaves the entry step open, with only the note changed.
void CreateScene::recvNamedata(const Request::CReqUserNameCheck& reply) {
  if (!alive()) return;
  if (reply.RESULT != 0) return setUiText(Enjitxt3, kNameRefused);
  showStep(true);
}

void CreateScene::OnBtn3() { showStep(false); }

// Hides the board while the name is checked a second time. Only the reply to this check leads to
// the request that registers the name.
void CreateScene::Onbtn2() {
  CreateIdObj->setActive(false);
  send(Message::CUserNameCheck{.name = name_}, *this, "recvNamedata2");
}

void CreateScene::recvNamedata2(const Request::CReqUserNameCheck& reply) {
  if (!alive()) return;
  if (reply.RESULT == 0) return send(Message::CUserName{.name = name_}, *this, "recvName");
  showStep(false);
  // Must follow showStep(), which has just put the ordinary note here.
  setUiText(Enjitxt3, kNameRefused);
  CreateIdObj->setActive(true);
}

// Stores the name that was sent. The closing line brings back the talk button, and with Scene at 2
// its tap starts handOver().
void CreateScene::recvName() {
  if (!alive()) return;
  userData->Set_UserNick(name_);
  say(kClosingLine);
}

Routine CreateScene::handOver() {
  lodingCanvas->raise();
  // Gives the curtain its time to close before the popup and this screen go.
  co_await seconds(LodingCanvasSc::kClosingWait);
  popupManager->PopupOFF();
  sceneData->Load_StoryMode(kFirstStoryNumber, SceneData::kFirstStory, 0, kFirstStoryTeaser, 0);
  setActive(false);
}

}  // namespace game
