/*
 * Opens one page at a time inside a shared frame and closes them all along one path. Openers
 * switch on the parts of the frame they need and hand the page its data; a few pass the frame
 * itself, so that the page can work on it. Closing runs from Exitthis through NosoundExitthis to
 * ExitFunc, which clears the hub's busy flag, takes down the frame and hides the pages. The
 * account actions close first and only then turn to the hub or the device.
 */
#include "core/shell/popups/large_popup.h"

#include "core/data/user_data.h"
#include "core/shell/account/identity.h"
#include "core/shell/popup_hub.h"
#include "core/shell/popups/options_page.h"
#include "core/shell/sound_manager.h"
#include "lobby/cards/card_page.h"
#include "lobby/profile/character_profile_page.h"
#include "lobby/profile/player_profile_page.h"
#include "market/mail/mailbox.h"
#include "market/mail/open_mail.h"
#include "missions/episodes/episode_start_page.h"
#include "missions/map/area_page.h"
#include "missions/map/locked_area_page.h"
#include "platform/device.h"
#include "story/keywords/favour_page.h"
#include "story/list/story_end_page.h"
#include "story/list/story_page.h"

namespace game {
namespace {

constexpr int kAlreadyLinkedText = 80166;

constexpr std::string_view kSupportSubject = "ゲームの不具合／お問い合わせ";
// sendEmail fills the four placeholders by position: user id, nickname, device model, operating
// system. A change to their order or number has to be made there too.
constexpr std::string_view kSupportBody =
    "ここで内容をご記入ください。\n\n\n\n________\n"
    "User Id : {}\n\nUser Nick : {}\n\nDevice Model : {}\n\nDevice OS : {}\n\n________";

// The range test comes first because isalnum may, depending on the locale, accept bytes from 0x80
// up, which here are parts of UTF-8 characters and must be escaped.
bool isUnreserved(unsigned char byte) {
  return (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_' || byte == '.';
}

}  // namespace

COMPONENT(Popup_L) {
  FIELD(BlackBoard);
  FIELD(Exitbutton);
  FIELD(pages);
  FIELD(Func_Option);
  FIELD(Func_Mail);
  FIELD(Func_Favor);
  FIELD(Func_Info);
  FIELD(Func_UserInfo);
  FIELD(Func_Story);
  FIELD(Func_StoryEnd);
  FIELD(Func_BattlePopup);
  FIELD(Func_BattleLockedPopup);
  FIELD(Func_CardUpPopup);
  FIELD(Func_MissionPopup);
  FIELD(Func_PercentSheet);
  FIELD(Func_Skip);
  FIELD(readmailobj);
  HANDLER(Exitthis);
  HANDLER(NosoundExitthis);
  HANDLER(logout);
  HANDLER(Coupon);
  HANDLER(ConnectDiff);
  HANDLER(sendEmail);
}

/// A middle-sized frame, for which there are no pages.
class Popup_M : public Component {};
COMPONENT(Popup_M) {}

// Opening

void Popup_L::AddOnButtons() {
  setActive(true);
  BlackBoard->setActive(true);
  Exitbutton->setActive(true);
}

void Popup_L::OptionButtonSet() {
  AddOnButtons();
  Func_Option->setOption();
}

// The close button is not switched on here, unlike in AddOnButtons. NosoundExitthis left it hidden
// at the last close.
void Popup_L::MailButtonSet(const Request::CReqUserMail& data) {
  setActive(true);
  BlackBoard->setActive(true);
  Func_Mail->setData(data);
}

// The page shows the frame once its keywords have arrived.
void Popup_L::FavorButtonSet() {
  BlackBoard->setActive(true);
  logDebug("Testing aaaaaaaaaaaaaaaaa{}", userData->Get_Current_Char());
  Func_Favor->nowchar = userData->Get_Current_Char();
  Func_Favor->RequestKeyword(*this);
}

// The character has to be chosen before setclickData, so that the page is not filled for the one
// shown last time.
void Popup_L::InfoButtonSet() {
  AddOnButtons();
  Func_Info->nowchar = userData->Get_Current_Char();
  Func_Info->setclickData();
}

void Popup_L::UserInfoButtonSet() {
  AddOnButtons();
  Func_UserInfo->setUserInfo();
}

// The page gets its story before it and the frame become visible, so no earlier story shows
// through.
void Popup_L::StoryNeedsButtonSet(const StoryPageData& story) {
  BlackBoard->setActive(true);
  Func_Story->Set_StoryPopup(story, *this);
  Func_Story->setActive(true);
  setActive(true);
}

// Only the dimmer is switched on here; the page receives this frame along with the story.
void Popup_L::StoryEndButtonSet(int storynumber, int nextstoryidx, int nextstring, int storytype, Story& Sc) {
  BlackBoard->setActive(true);
  Func_StoryEnd->Set_EndFunc(storynumber, nextstoryidx, nextstring, storytype, *this, Sc);
}

void Popup_L::BattlePopupSet(int area) {
  Func_BattlePopup->setBattelPopup(area);
  AddOnButtons();
}

void Popup_L::BattleLockedPopupSet(int area) {
  Func_BattleLockedPopup->setlockedpopup(area, *this);
  AddOnButtons();
}

void Popup_L::Cardupset(int type, int cardnumber) {
  AddOnButtons();
  Func_CardUpPopup->setCardData(type, cardnumber);
}

void Popup_L::MissionPopupset(int Missionidx) {
  AddOnButtons();
  Func_MissionPopup->setMission(Missionidx);
}

void Popup_L::PercentSheet() {
  AddOnButtons();
  Func_PercentSheet->setActive(true);
}

// Closing

void Popup_L::ExitFunc() {
  // Hides all children without asking which one is open. A new page must therefore be a child of
  // `pages` to close with the frame.
  for (const Ref<Object>& page : pages->children()) page->setActive(false);
  // Runs at each close, whichever page was open, so it also has to cope with no mail being read.
  readmailobj->Exitfunc();
  releaseUnusedResources();
}

void Popup_L::Exitthis() {
  sound->SFXChange(kButtonSound);
  NosoundExitthis();
}

// The close without the click sound. It clears the hub's busy flag without checking who set it, so
// anything that is to open next must be opened after this call.
void Popup_L::NosoundExitthis() {
  popupManager->PopupOFF();
  BlackBoard->setActive(false);
  Exitbutton->setActive(false);
  ExitFunc();
  setActive(false);
}

// Account actions

void Popup_L::logout() {
  // Closing comes first here and in the two actions below. The other way round, PopupOFF would
  // clear the busy flag under whatever the hub has just opened.
  Exitthis();
  popupManager->Func_Alt(kLogoutQuestion);
}

void Popup_L::Coupon() {
  Exitthis();
  popupManager->option_Coupon();
}

void Popup_L::ConnectDiff() {
  Exitthis();
  // Only a guest is offered the link to an account; all other login types get a notice instead.
  if (userData->getlogintype() == kLoginGuest) {
    popupManager->option_connetdiff();
  } else {
    popupManager->Func_Alt(kAlreadyLinkedText);
  }
}

void Popup_L::sendEmail() {
  Exitthis();
  const std::string body = fmt::format(kSupportBody, userData->get_UserId(), userData->Get_UserNick(),
                                       device().model(), device().operatingSystem());
  // The body is escaped after the player's data is in it, so an "&" in a nickname arrives as "%26"
  // and cannot begin another field of the mailto address.
  device().openUrl(fmt::format("mailto:{}?subject={}&body={}", device().build.supportAddress,
                               EscapeURL(kSupportSubject), EscapeURL(body)));
}

std::string Popup_L::EscapeURL(std::string_view url) {
  std::string escaped;
  // The bytes are taken as unsigned so that those from 0x80 up print as two hex digits and not as
  // negative numbers. "ゲ", the bytes E3 82 B2, becomes "%E3%82%B2".
  for (const unsigned char byte : url) {
    escaped += isUnreserved(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace game
