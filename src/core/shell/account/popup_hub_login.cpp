/*
 * Logs the player in and then fetches the account part by part. The ways in by device identity and
 * by linked account both pass through acceptLogin() and meet at recvTime(). From there each
 * handler checks its reply, stores it in userData and sends the next request, so the parts arrive
 * strictly in turn, from the clock to the tutorial. A refused part ends the chain with an alert.
 */
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/account/identity.h"
#include "core/shell/account/sign_in_popup.h"
#include "core/shell/account/title_screen.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr const char* kLoginFailedText = "ログインできませんでした。\nタイトルに戻ります。";

}  // namespace

void PopupManager::GuestLogin() {
  popup_S->GuestLoginWarning();
  sound->SFXChange(kButtonSound);
}

void PopupManager::NextScene() {
  sound->SFXChange(kButtonSound);
  // The cover goes up right after sending, so the player waits behind the curtain.
  send(Message::CDeviceLogin{.device_uuid = settings().getString(kIdentityKey)}, *this, "DeviceLoginSuccess");
  coverForLogin();
}

void PopupManager::DeviceLoginSuccess(const Request::CReqDeviceLogin& data) {
  if (!acceptLogin(data, data.RESULT != 0)) return;
  userData->Set_userData_UserData(data);
  send(Message::CServerTime{}, *this, "recvTime");
}

// Popup_S::RecvSnsLogin() has already sorted out the refused results, so only an empty userinfo
// can fail here. The cover goes up now, as the popup was still waiting for this reply.
void PopupManager::NextSceneSNSLogin(const Request::CReqUserSnsLogin& data) {
  if (!acceptLogin(data, false)) return;
  userData->Set_userData_UserData_SNS(data);
  send(Message::CServerTime{}, *this, "recvTime");
  coverForLogin();
}

// A login without userinfo fails even if its result is 0, since there is no account to load. On
// failure the stored identity is left untouched and the caller must send nothing more.
bool PopupManager::acceptLogin(const Request::LoginReply& data, bool refused) {
  if (refused || data.userinfo.empty()) {
    Func_Alt(kLoginFailedText, kAlertRelogin);
    return false;
  }
  // The stored identity is a guest's only key to the account, so nothing but another identity replaces it.
  if (!data.device_uuid.empty()) settings().setString(kIdentityKey, data.device_uuid);
  return true;
}

// Closes the sign-in boards before the curtain is raised over the loading.
void PopupManager::coverForLogin() {
  popup_S->Exitthis();
  playIntroVoice(*sound, IntroVoice::kLogin);
  sound->loading = true;
  lodingCanvas->raise();
}

/// A refused part would be taken for an empty one, so the player starts again from the title.
bool PopupManager::refusedPart(const Request::CReqResult& data, int alsoFine) {
  // With a result of 3 and no matching alsoFine, the alert goes up and true is returned; the
  // handler then stores nothing and sends no further request, which stops the chain.
  if (data.RESULT == 0 || data.RESULT == alsoFine) return false;
  logDebug("Alert : Result error = {}", data.RESULT);
  Func_Alt(kLoginFailedText, kAlertRelogin);
  return true;
}

// First link of the chain. To add a part, send its request from one handler and the old successor
// from the new one; a handler that sends nothing leaves the player behind the curtain.
void PopupManager::recvTime(const Request::CReqServerTime& data) {
  if (refusedPart(data)) return;
  userData->copyClock(data);
  send(Message::CUserCard{}, *this, "OnuserCardSuccess");
}

void PopupManager::OnuserCardSuccess(const Request::CReqUserCard& data) {
  if (refusedPart(data)) return;
  userData->Set_UserData_Cards(data);
  send(Message::CUserCharacter{}, *this, "OnusercharacterSuccess");
}

void PopupManager::OnusercharacterSuccess(const Request::CReqUserCharacter& data) {
  if (refusedPart(data)) return;
  userData->setCharData(data);
  send(Message::CUserCostume{}, *this, "OnuserCostumeSuccess");
}

void PopupManager::OnuserCostumeSuccess(const Request::CReqUserCostume& data) {
  if (refusedPart(data)) return;
  userData->Set_List_UserData_Costume(data);
  send(Message::CUserStory{}, *this, "OnuserStorySuccess");
}

void PopupManager::OnuserStorySuccess(const Request::CReqUserStory& data) {
  // kNoStoryList counts as an answer too: the reply is stored and the chain goes on.
  if (refusedPart(data, Request::kNoStoryList)) return;
  userData->Set_Userdata_Story(data);
  send(Message::CUserFloating{}, *this, "OnuserFloatingSuccess");
}

void PopupManager::OnuserFloatingSuccess(const Request::CReqUserFloating& data) {
  if (refusedPart(data)) return;
  userData->setFloating(data);
  send(Message::CUserAlbum{}, *this, "OnUserAlbumSuccess");
}

void PopupManager::OnUserAlbumSuccess(const Request::CReqUserAlbum& data) {
  if (refusedPart(data)) return;
  userData->Set_UserData_Card(data);
  send(Message::CUserKeyword{.character_id = 0}, *this, "OnuserkeywordSuccess");
}

void PopupManager::OnuserkeywordSuccess(const Request::CReqUserKeyword& data) {
  if (refusedPart(data)) return;
  userData->setMissionKeyword(data);
  send(Message::CUserTutorial{}, *this, "OnusertutorialSuccess");
}

void PopupManager::OnusertutorialSuccess(const Request::CReqUserTutorial& data) {
  if (refusedPart(data)) return;
  userData->setTutorialData(data);  // The last part, which has the lobby loaded.
  // Sent in the background, as the player is not waiting for these two: a missing reply is only
  // logged and raises no alert.
  sendInBackground(Message::CDailyList{}, *this, "recvDaily");
  sendInBackground(Message::CUserSnsList{}, *this, "recvlist");
}

void PopupManager::recvlist(const Request::CReqUserSnsList& data) {
  logDebug("Snslist Count : {}", data.sns_list.size());
  // A refused list says nothing of the account; taken as a guest's, a logout would wipe a linked one's
  // settings.
  if (data.RESULT != 0) return;
  // Only the first linked account counts: a list with snstype 2 and then 0 gives 2. An empty list
  // means a guest.
  userData->setlogintype(data.sns_list.empty() ? kLoginGuest : data.sns_list.front().snstype);
}

}  // namespace game
