/*
 * Gives the game one place from which to open its popups: most methods pass their arguments on to
 * the board concerned, and many add a sound. The canvas outlives scene loads and registers itself
 * with the scene data, until `rebuild` replaces it with a fresh one. Alerts, tutorials and the
 * lobby's menu entries also raise `PopupOn`. Each frame turns the back button into the quit
 * question and shows the skip reward when both of its flags are up.
 */
#include "core/shell/popup_hub.h"

#include "core/net/replies.h"
#include "core/shell/account/sign_in_popup.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/popups/notice_board.h"
#include "core/shell/popups/tutorial_overlay.h"
#include "core/shell/rewards/user_level_up_popup.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "lobby/album/album_detail_popup.h"
#include "lobby/costumes/costume_popup.h"
#include "lobby/level_up/character_level_up.h"
#include "lobby/level_up/new_character_popup.h"
#include "market/daily/daily_board.h"
#include "market/daily/special_daily_board.h"
#include "market/events/event_popup.h"
#include "market/shop/purchase_popup.h"
#include "missions/battle/battle_end_popup.h"
#include "missions/battle/battle_result.h"
#include "missions/episodes/episode_reward.h"
#include "missions/episodes/running_episode_page.h"
#include "missions/invasion/invasion_popup.h"
#include "missions/map/skip_panel.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr const char* kObjectName = "PopupCanvas";
constexpr int kSortingOrder = 4;

}  // namespace

COMPONENT(PopupManager) {
  FIELD(popup_S);
  FIELD(popup_L);
  FIELD(popup_Notices);
  FIELD(popup_Events);
  FIELD(popup_Costume_PreFab);
  FIELD(popup_CardAlbumInfo);
  FIELD(popup_MonsterInvation);
  FIELD(popup_Reward);
  FIELD(popup_CharOpen);
  FIELD(popup_BattleEndPopup);
  FIELD(popup_MissionPage);
  FIELD(EpsodeReward);
  FIELD(popup_BattleSkip);
  FIELD(blackboard);
  FIELD(DailyBoard);
  FIELD(specialdayobj);
  FIELD(BuyItem);
  FIELD(BattleReward);
  FIELD(NoticeAltobj);
  FIELD(tutorialobj);
  FIELD(charlevelup);
  HANDLER(Func_Percent);

  HANDLER(GuestLogin);
  CALLBACK(DeviceLoginSuccess);
  CALLBACK(recvTime);
  CALLBACK(OnuserCardSuccess);
  CALLBACK(OnusercharacterSuccess);
  CALLBACK(OnuserCostumeSuccess);
  CALLBACK(OnuserStorySuccess);
  CALLBACK(OnuserFloatingSuccess);
  CALLBACK(OnUserAlbumSuccess);
  CALLBACK(OnuserkeywordSuccess);
  CALLBACK(OnusertutorialSuccess);
  CALLBACK(recvlist);

  CALLBACK(recvDaily);
  CALLBACK(recvDailyReward);
  CALLBACK(recvsData);
  CALLBACK(recvRdData);
  HANDLER(DailyOn);

  FIELD(couponobj);
  FIELD(rewordbox2);
  FIELD(Enjitext);
  FIELD(OK);
  FIELD(particle);
  CALLBACK(recvCoupon);
  HANDLER(click);
}

void PopupManager::rebuild() {
  // There need not be an old canvas; without one, a new one is simply made. Boards left open go
  // with the old canvas, and so does their state.
  if (const Ref<Object> old = findObject(kObjectName)) old->destroy();
  instantiate("Popups/PopupCanvas", world().top());
}

void PopupManager::onCreate() {
  // `rebuild` looks the canvas up by this name. Under another name, the next call would leave the
  // old canvas standing beside the new one.
  object().name = kObjectName;  // Without the "(Clone)" of a rebuilt canvas.
  object().surviveSceneLoads();
  // Without scene data the canvas still has its name and outlives scene loads, but it is not
  // matched to the screen, registered or given its sorting order.
  if (!sceneData) return logDebug("PopupManager -> NotFound : SceneData");
  sceneData->matchCanvas(object());
  sceneData->Set_PopupManager(*this);
  object().get<Canvas>()->sortingOrder = kSortingOrder;
}

void PopupManager::onFrame() {
  // Repeated presses do no harm: the notice box drops a message while it is up, so they neither
  // stack questions nor replace a logout question.
  if (input().backPressed) Func_Alt(kQuitQuestion);
  // The flags may rise in either order. Both are cleared before `rewardOn`, so one pair shows the
  // reward once and a flag raised during that call is not lost.
  if (getrecv && moviedone) {
    getrecv = moviedone = false;
    popup_BattleSkip->rewardOn();
  }
}

// Alerts and tutorials

void PopupManager::Func_Alt(const std::string& value, int type) {
  PopupOn = true;
  // Each alert is a new object, so several can be up together, unlike the messages of the single
  // notice box.
  instantiate<NoticeSc>("PatchRes/PreFabs/Fab_NoticeAlt", alertCanvas())->setData(value, type);
}

// Leaves `PopupOn` as it is, unlike the overload for alerts.
void PopupManager::Func_Alt(int valueNum) { NoticeAltobj->setData(valueNum); }

void PopupManager::OnTutorial(int type) {
  PopupOn = true;
  tutorialobj->setTutorial(type);
}

void PopupManager::showTutorialOnce(TutorialType type) {
  const std::string key = fmt::format("tutorial{}", static_cast<int>(type));
  if (!settings().getString(key).empty()) return;
  // Stored before the tutorial opens, so one that is broken off half-way also counts as shown. A
  // type with the value 3 uses the key `tutorial3`. A guest's logout deletes these marks with the
  // other settings, and the tutorials appear again.
  settings().setString(key, "Y");
  OnTutorial(type);
}

// What the lobby's menu opens

void PopupManager::openFromMenu(const std::function<void()>& open) {
  // Raised before `open` runs, so that a popup which changes the flag while it opens has the last
  // word.
  PopupOn = true;
  // Called before this method returns and not kept, which is why the callers' lambdas may capture
  // their arguments by reference.
  open();
  sound->SFXChange(kMenuSound);
}

void PopupManager::Func_Option() {
  openFromMenu([&] { popup_L->OptionButtonSet(); });
}

void PopupManager::Func_Notice() {
  openFromMenu([&] { popup_Notices->NoticeButtonSet(); });
}

void PopupManager::Func_Mail(const Request::CReqUserMail& data) {
  openFromMenu([&] { popup_L->MailButtonSet(data); });
}

void PopupManager::Func_Favor() {
  openFromMenu([&] { popup_L->FavorButtonSet(); });
}

void PopupManager::Func_Info() {
  openFromMenu([&] { popup_L->InfoButtonSet(); });
}

void PopupManager::Func_Costume() {
  // Goes through the scene data instead of a board of this canvas, yet raises `PopupOn` like the
  // other menu entries.
  openFromMenu([&] { sceneData->Load_Scene_Costume(); });
}

void PopupManager::Func_Events(const Request::CReqSpecialEventList& data) {
  openFromMenu([&] { popup_Events->EventButtonSet(data); });
}

// Takes the same steps as `openFromMenu`, but with `kButtonSound` in place of `kMenuSound`, and so
// does not go through it.
void PopupManager::Func_UserInfo() {
  PopupOn = true;
  popup_L->UserInfoButtonSet();
  sound->SFXChange(kButtonSound);
}

// Accounts

void PopupManager::Func_LoginSet() {
  popup_S->LoginButtonSet();
  sound->SFXChange(kButtonSound);
}

// The coupon entry and the linking of an account are boards of the sign-in popup, which is why
// both lead there.
void PopupManager::option_Coupon() { popup_S->onCoupon(); }
void PopupManager::option_connetdiff() { popup_S->onConnectdiff(); }

// Collection and stories

void PopupManager::Func_Costume_PreFab(const Image& image, bool get, int Obj, int usechar, int type,
                                       bool Equip, int idx, int amont) {
  // Filled in before it is activated, so that it does not come up with the data of the costume
  // shown before.
  popup_Costume_PreFab->Costume_PreFab_ButtonSet(image, get, Obj, usechar, type, Equip, idx, amont);
  popup_Costume_PreFab->setActive(true);
  sound->SFXChange(kButtonSound);
}

void PopupManager::Func_Album_PreFab(const std::string& imgstr, const std::string& Cardname,
                                     const std::string& Cardinfo, bool Get, UserData& Sc) {
  popup_CardAlbumInfo->Set_CardsAlbumInfo(imgstr, Cardname, Cardinfo, Get, Sc);
}

void PopupManager::Func_Cardup(int type, int cardnumber) { popup_L->Cardupset(type, cardnumber); }

void PopupManager::Func_Story_EndPopup(int storynumber, int nextidx, int nextstring, int storytype,
                                       Story& Sc) {
  popup_L->StoryEndButtonSet(storynumber, nextidx, nextstring, storytype, Sc);
  sound->SFXChange(kButtonSound);
}

// Missions and battles

void PopupManager::Func_Monster_Invasions(int monsterNumber, int monsterName, int monsterlevel, int monsterHp,
                                          const std::string& sfx, int reward, int remaintime) {
  // The data goes in before the popup is activated, as with the costume popup.
  popup_MonsterInvation->Set_MonsterInvations(monsterNumber, monsterName, monsterlevel, monsterHp, sfx,
                                              reward, remaintime);
  popup_MonsterInvation->setActive(true);
  sound->SFXChange(kButtonSound);
}

void PopupManager::Func_BattlePopup(int areaNum) { popup_L->BattlePopupSet(areaNum); }
void PopupManager::Func_Popuplocked(int area) { popup_L->BattleLockedPopupSet(area); }
void PopupManager::Func_Mission(int Missionidx) { popup_L->MissionPopupset(Missionidx); }

void PopupManager::Func_BattleEnd(bool result, int reward, BattleMode& Sc, int charnum) {
  popup_BattleEndPopup->setBattleEnd(result, reward, *lodingCanvas, Sc, charnum);
}

void PopupManager::BattlewinReward(const Request::CReqUserMapPlayComplate& data, int Charnum,
                                   Popup_BattleEndPopup& sc) {
  BattleReward->setWinBattleResult(data, Charnum, sc, 0);
}

void PopupManager::battleloseReward(const Request::CReqUserMapPlayFailed& data, int Charnum,
                                    Popup_BattleEndPopup& sc) {
  BattleReward->setLoseBattleResult(data, Charnum, sc);
}

void PopupManager::Func_MissionPage(int idx, int RemainTime, int charnum) {
  popup_MissionPage->setMissionPage(idx, RemainTime, charnum);
  // `blackboard` is a field of this canvas and not of the page, so it has to be switched on here
  // as well.
  blackboard->setActive(true);
}

// Market and daily rewards

void PopupManager::Func_Percent() { popup_L->PercentSheet(); }
void PopupManager::Buygoods(int idx, int type, int Gtype) { BuyItem->Buygoods(idx, type, Gtype); }
void PopupManager::Func_DailyBoard(const Request::CReqDailyList& data) { DailyBoard->setDailyData(data); }
// `NoticeSc::Logout` ends with this call, so that the list of the old account does not stay for
// the next one.
void PopupManager::Func_ClearDaily() { DailyBoard->ClearList(); }

}  // namespace game
