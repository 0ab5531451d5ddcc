// The lobby's buttons and the replies to their requests.

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/account/identity.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "lobby/weekday_star.h"
#include "missions/mission_screen.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr int kOfficeBackground = 1125, kEpisodesBackground = 1183, kBattleMapBackground = 1184;

}  // namespace

void MainCanvasSc::leaveLobby(std::string_view effect) {
  sound->SFXChange(effect);
  OnLobby = false;
}

void MainCanvasSc::Button_Home() {
  releaseUnusedResources();
  sound->SFXChange(kMenuSound);
  sceneNum = kNoTab;
  OnLobby = true;
  sceneData->Load_Scene_Lobby();
}

void MainCanvasSc::Button_Story() {
  leaveLobby(kMenuSound);
  sceneData->Load_Scene_Story();
}

void MainCanvasSc::Button_Card() {
  leaveLobby(kMenuSound);
  sceneData->Load_Scene_Card();
}

void MainCanvasSc::Button_Market() {
  leaveLobby(kMenuSound);
  sceneData->Load_Scene_Market();
}

void MainCanvasSc::Button_Album() {
  leaveLobby(kMenuSound);
  sceneData->Load_Scene_Album();
}

void MainCanvasSc::Button_Costume() {
  leaveLobby(kButtonSound);
  sceneData->Load_Scene_Costume();
}

void MainCanvasSc::Button_Mission() {
  leaveLobby(kMenuSound);
  sceneNum = kBattleTab;
  lodingCanvasSc->raise();
  sceneData->Load_Scene_Misson();
}

// Popups.

void MainCanvasSc::Button_Option() { popupManager->Func_Option(); }
void MainCanvasSc::Button_Notice() { popupManager->Func_Notice(); }
void MainCanvasSc::Button_Information() { popupManager->Func_Info(); }
void MainCanvasSc::Button_Userinfo() { popupManager->Func_UserInfo(); }
void MainCanvasSc::Button_Necklace() { Button_Userinfo(); }

void MainCanvasSc::Button_Mail() { send(Message::CUserMail{}, *this, "recvMail"); }

void MainCanvasSc::recvMail(const Request::CReqUserMail& data) {
  if (refused(data)) return;
  // The lobby takes taps while the list is on its way, so the player may have gone elsewhere.
  if (alive() && !popupManager->PopupOn) popupManager->Func_Mail(data);
}

void MainCanvasSc::Button_Event() {
  popupManager->blackboard->setActive(true);
  send(Message::CSpecialEventList{}, *this, "recvEvent");
}

void MainCanvasSc::recvEvent(const Request::CReqSpecialEventList& data) {
  if (!alive()) return;
  if (data.RESULT != 0 || data.special_list.empty()) {
    popupManager->Func_Alt(kTextNoEvent);
    popupManager->blackboard->setActive(false);
    return;
  }
  OnLobby = false;
  popupManager->Func_Events(data);
}

void MainCanvasSc::Button_Faver() {
  popupManager->Func_Favor();
  sendInBackground(Message::CUserCard{}, *this, "recvCardData");
  OnLobby = false;
}

void MainCanvasSc::recvCardData(const Request::CReqUserCard& data) {
  userData->copyCards(data.card, CardCopy::kCountAndLevel);
  for (const auto& card : data.card) {
    logDebug("card {} count {} level {}", card.cardidx, card.cardcount, card.cardlevel);
  }
}

void MainCanvasSc::RequesttoserverUserData() {
  send(Message::CDeviceLogin{.device_uuid = settings().getString(kIdentityKey)}, *this, "UserDataSuccess");
}

void MainCanvasSc::UserDataSuccess(const Request::CReqDeviceLogin& devicelogin) {
  if (!refused(devicelogin)) userData->Set_userData_UserData(devicelogin);
}

// The tabs of the mission screen.

/// Raises the curtain for a tab, unless that is the open one.
bool MainCanvasSc::openMissionTab(MissionTab tab) {
  if (sceneNum == tab) return false;
  leaveLobby(kMenuSound);
  sceneNum = tab;
  lodingCanvasSc->raise();
  return true;
}

void MainCanvasSc::showMissionPanel(int background, void (Canvas_Mission::*show)()) {
  sceneData->setBackground(background);
  (*sceneData->Get_Canvas_Mission().*show)();
  startRoutine(lodingout());
}

Routine MainCanvasSc::lodingout() {
  co_await seconds(LodingCanvasSc::kClosingWait);
  lodingCanvasSc->Func_LoadScene();
}

void MainCanvasSc::Button_Mission_Office() {
  if (openMissionTab(kOfficeTab)) startRoutine(officeloding());
}

Routine MainCanvasSc::officeloding() {
  co_await seconds(LodingCanvasSc::kClosingWait);
  showMissionPanel(kOfficeBackground, &Canvas_Mission::Set_Office);
}

void MainCanvasSc::Button_Mission_Battle() {
  if (openMissionTab(kBattleTab)) send(Message::CUserMapList{}, *this, "recvBattle");
}

void MainCanvasSc::recvBattle(const Request::CReqUserMapList& data) {
  if (!alive()) return;
  userData->BattleData(data);
  showMissionPanel(kBattleMapBackground, &Canvas_Mission::Set_Battle);
}

void MainCanvasSc::recvBattleData(const Request::CReqUserMapList& data) {
  if (!alive()) return;
  userData->BattleData(data);
  sceneData->Load_Scene_Misson();
}

void MainCanvasSc::Button_Mission_Mission() {
  if (openMissionTab(kEpisodesTab)) send(Message::CUserPossessEpisode{}, *this, "recvMission");
}

void MainCanvasSc::recvMission(const Request::CReqUserPossessEpisode& data) {
  if (!alive()) return;
  OnLobby = false;
  sceneData->Get_Canvas_Mission()->setChangestateMission(data);
  showMissionPanel(kEpisodesBackground, &Canvas_Mission::Set_Mission);
}

// The star's hints and the hiding of the interface.

void MainCanvasSc::Button_Star() {
  starChangeSc->OnSound();
  const std::vector<int> hints = starHints(*userData, userData->Get_Week());
  const int* hint = randomPick(hints);
  if (!hint) return;
  setUiText(StarExplainText, *hint);
  StarExplain->object().position = {0, kHintStart};
  StarExplain->color = StarExplainText->color = kWhite;
  StarExplain->setActive(true);
  OnStarExplain = true;
}

void MainCanvasSc::Button_Hide() {
  if (fading()) return;
  WantState = !WantState;
  if (WantState) sound->SFXChange(kMenuSound);
  OnLobby = !WantState;
  floating->setActive(!WantState);
  UnderImg->setActive(WantState);
  UnderImg2->setActive(WantState);
}

}  // namespace game
