/*
 * Shows what a finished battle brought and leads on to the map or to another try. Both kinds of
 * reply go through take, which updates the player's data, and then fill the panel in their own
 * way. Either button first draws the curtain, and a routine changes what lies beneath it after the
 * closing wait.
 */
#include "missions/battle/battle_result.h"

#include "core/data/characters.h"
#include "core/data/level_up_queue.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"
#include "missions/battle/battle_end_popup.h"
#include "missions/map/map_rules.h"
#include "missions/mission_screen.h"
#include "missions/thanks_panel.h"

namespace game {
namespace {

constexpr int kTextDefeat = 80259;

}  // namespace

COMPONENT(BattleResult) {
  FIELD(panel);
  FIELD(anim);
  FIELD(rays);
  FIELD(Ok);
  FIELD(Retrybutton);
  HANDLER(close);
  HANDLER(reTrybutton);
  CALLBACK(recvMapData);
}

void BattleResult::setWinBattleResult(const Request::CReqUserMapPlayComplate& data, int charnum,
                                      Popup_BattleEndPopup& sc, int type) {
  Type = type;
  logDebug("BattleWin");
  logDebug("Test Char : {}", charnum);
  take(data, sc);
  // The reply may come without a character, and then the amity stays as it was.
  if (data.character) userData->copyAmity(*data.character);
  sendInBackground(Message::CUserMapList{}, *this, "recvMapData");
  anim->setActive(false);
  rays->setActive(true);
  panel->fill(characterInSlot(charnum), Occasion::kVictory, data.reward);
  panel->reveal();
}

// The slot goes unused: a defeat shows the guide's portrait in place of the teammate's, and fills
// the panel piece by piece.
void BattleResult::setLoseBattleResult(const Request::CReqUserMapPlayFailed& data, int /*charnum*/,
                                       Popup_BattleEndPopup& sc) {
  logDebug("Battlelose");
  take(data, sc);
  rays->setActive(false);
  panel->rewardcharimg->setSprite(portraitPath(kGuide));
  setUiText(panel->ValueTxt, kTextDefeat);
  addRewards(*panel->RewordBox, data.reward);
  soundManager->SFXChange(kFanfare);
  setActive(true);
}

void BattleResult::take(const Request::StageReply& data, Popup_BattleEndPopup& sc) {
  popup_BattleEndPopup = sc;
  userData->copyStatus(data.userinfo);
  // This reads the aether that copyStatus has just brought in, so the order matters. With 200 in
  // hand the button works, with 199 it does not.
  Retrybutton->interactable = userData->Get_ethir() >= kAetherToFight;
  queueLevelUps(data);
  setUiText(Ok, kTextOk);
}

void BattleResult::recvMapData(const Request::CReqUserMapList& data) { takeMapProgress(data); }

void BattleResult::close() {
  cover();
  startRoutine(leave());
}

void BattleResult::reTrybutton() {
  cover();
  startRoutine(retry());
}

void BattleResult::cover() {
  soundManager->SFXChange(kButtonSound);
  lodingCanvasSc->Func_On();
}

Routine BattleResult::leave() {
  co_await seconds(LodingCanvasSc::kClosingWait);
  popupManager->waitLoadingUpFunc();
  popup_BattleEndPopup->exitthis();
  panel->dismiss();
}

// Level-ups stay queued: they are shown when a later result is closed.
Routine BattleResult::retry() {
  co_await seconds(LodingCanvasSc::kClosingWait);
  // The old battle is reset before reBattle asks for the stage again.
  popup_BattleEndPopup->Retrythis();
  canvas_Mission->reBattle();
  panel->dismiss();
}

}  // namespace game
