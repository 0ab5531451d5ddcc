/*
 * Shows the outcome of a battle, reports it to the server and passes the reply on. setBattleEnd
 * stores the outcome and lets onFrame drop the banner, Func1 leaves it on show for a moment, and
 * clicked puts it away and sends the report that fits. The reply goes through accepted before
 * popupManager gets it, and the battle is left through exitthis or tried again through Retrythis.
 */
#include "missions/battle/battle_end_popup.h"

#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "missions/battle/battle.h"

namespace game {
namespace {

constexpr Vec2 kAboveScreen{0, 900};
constexpr float kDropSpeed = 1500;
constexpr float kTimeOnShow = 1;

}  // namespace

COMPONENT(Popup_BattleEndPopup) {
  FIELD(Resultimg);
  FIELD(BlackBoard);
  FIELD(obj2);
  FIELD(anim);
  CALLBACK(recvWinData);
  CALLBACK(recvloseData);
}

void Popup_BattleEndPopup::setBattleEnd(bool result, int reward, LodingCanvasSc& Sc, BattleMode& Sc2,
                                        int charnum) {
  lodingCanvasSc = Sc;
  battlemode = Sc2;
  Result = result;
  Reward = reward;
  Charnum = charnum;
  Resultimg->setSprite(Result ? "Intro/Popup/img_win" : "Intro/Popup/img_lose");
  Resultimg->setNativeSize();
  obj2->setActive(false);
  BlackBoard->setActive(true);
  setActive(true);
  Downthis = true;
}

void Popup_BattleEndPopup::onFrame() {
  if (!Downthis) return;
  float& y = object().position.y;
  y = moveTowards(y, 0, kDropSpeed * deltaTime());
  // The exact comparison relies on moveTowards landing on 0 itself. From 900 at 1500 a second, the
  // drop takes 0.6 seconds.
  Downthis = y != 0;
  if (!Downthis) startRoutine(Func1());
}

Routine Popup_BattleEndPopup::Func1() {
  co_await seconds(kTimeOnShow);
  clicked();
}

void Popup_BattleEndPopup::clicked() {
  setActive(false);
  // Back at the top, so that the next battle's banner has its whole way to fall.
  object().position = kAboveScreen;
  if (Result) {
    send(Message::CUserMapPlayComplate{}, *this, "recvWinData");
  } else {
    send(Message::CUserMapPlayFailed{}, *this, "recvloseData");
  }
  obj2->setActive(true);
  anim->setActive(true);
}

void Popup_BattleEndPopup::recvWinData(const Request::CReqUserMapPlayComplate& data) {
  if (accepted(data)) popupManager->BattlewinReward(data, Charnum, *this);
}

void Popup_BattleEndPopup::recvloseData(const Request::CReqUserMapPlayFailed& data) {
  if (accepted(data)) popupManager->battleloseReward(data, Charnum, *this);
}

/// A refused report has no result to show, and leads straight back to the map.
bool Popup_BattleEndPopup::accepted(const Request::CReqResult& reply) {
  if (!alive()) return false;
  if (!refused(reply)) return true;
  // A refused loss comes through here as well as a refused win. The mark is taken back before
  // exitthis resets the battle.
  battlemode->revokeClear();
  lodingCanvasSc->Func_On();
  exitthis();
  return false;
}

void Popup_BattleEndPopup::exitthis() {
  Retrythis();
  scene->Load_Mission_Battle();
}

void Popup_BattleEndPopup::Retrythis() {
  battlemode->resetBattleMode();
  BlackBoard->setActive(false);
}

}  // namespace game
