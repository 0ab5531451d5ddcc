/*
 * Runs the event shop from the server's list to the reward panel. EventButtonSet keeps the list
 * and asks for the player's points; recvPoint then fills the rows and shows the popup. A row's
 * click comes back through retEventPoint. Once the goods are granted, recvData asks for the list
 * again, and stateCheck sends it down the same opening path, so that the rows and points are
 * renewed behind the reward panel.
 */
#include "market/events/event_popup.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/popup_hub.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "market/events/event_row.h"

namespace game {
namespace {

constexpr int kTextEvent = 10021, kTextNotEnoughPoints = 100001402;

// Both lists are read with front(), so an event with either one empty is treated as no event.
bool hasGoods(const Request::CReqSpecialEventList& list) {
  return !list.special_list.empty() && !list.special_event.empty();
}

}  // namespace

COMPONENT(Popup_Events) {
  FIELD(Banner);
  FIELD(eventbannertxt);
  FIELD(Evpointtxt);
  FIELD(EventBox);
  FIELD(BlackBoard);
  FIELD(board2);
  FIELD(NoObj);
  FIELD(noNotice);
  FIELD(noValue);
  FIELD(ok2);
  FIELD(RewardObj);
  FIELD(RewordBox);
  FIELD(enjiText);
  FIELD(ok);
  HANDLER(Rewardexit);
  HANDLER(Noobjexit);
  HANDLER(Exitthis);
  CALLBACK(recvPoint);
  CALLBACK(recvData);
  CALLBACK(stateCheck);
}

void Popup_Events::onCreate() {
  setUiText(eventbannertxt, kTextEvent);
  setUiText(noNotice, kTextNotice);
  setUiText(noValue, kTextNotEnoughPoints);
  setUiText(enjiText, kTextReceived);
  setUiText(ok, kTextOk);
  setUiText(ok2, kTextOk);
}

// Opening

void Popup_Events::EventButtonSet(const Request::CReqSpecialEventList& data) {
  if (!hasGoods(data)) {
    returnToLobby();
    return popupManager->Func_Alt(kTextNoEvent);
  }
  wanted_ = true;
  SeList = data;
  Evidx = data.special_event.front().event_idx;
  pointName = data.special_list.front().name;
  if (const auto* event = userData->runningEvent()) Banner->setSprite(noticePath(event->banner));
  getEvPoint();
}

void Popup_Events::getEvPoint() { send(Message::CUserSpecialEvent{.event_idx = Evidx}, *this, "recvPoint"); }

void Popup_Events::recvPoint(const Request::CReqUserSpecialEvent& data) {
  if (!alive() || !wanted_) return;
  // No record means 0 points.
  EvPoint = data.usereventpoint.empty() ? 0 : data.usereventpoint.front().eventpoint;
  Evpointtxt->setText(fmt::format("{} x{}", pointName, EvPoint));
  fillRows(data);
  BlackBoard->setActive(true);
  setActive(true);
  popupManager->showTutorialOnce(kEventTutorial);
}

// Prices add up in list order: goods costing 10, 20 and 30 need 10, 30 and 60 points. If just the
// first has been obtained, the second is next, and the third has to wait because the second clears
// the flag.
void Popup_Events::fillRows(const Request::CReqUserSpecialEvent& progress) {
  int pointsNeeded = 0;
  bool allObtainedSoFar = true;
  for (const auto& goods : SeList.special_event) {
    const auto* record =
        firstMatch(progress.usereventgoods, [&](auto& own) { return own.goodsidx == goods.idx; });
    const int obtained = record ? record->buycount : 0;
    pointsNeeded += goods.eventpoint;
    const bool isNext = allObtainedSoFar && obtained == 0;
    findOrAddRow(goods.idx).setEventFab(pointsNeeded, goods, obtained, isNext, *this);
    if (obtained == 0) allObtainedSoFar = false;
  }
}

// The reference is to the row component rather than to the list entry, so it stays valid when
// List_Event grows.
PreFab_Event& Popup_Events::findOrAddRow(int idx) {
  if (const EventData* entry = rowByIdx(List_Event, idx)) return *entry->obj;
  List_Event.push_back({idx, instantiate<PreFab_Event>("PatchRes/PreFabs/Prefab_Event", *EventBox)});
  return *List_Event.back().obj;
}

// Taking a goods

void Popup_Events::retEventPoint(int pointdata, int itemidx, int eventidx) {
  sound->SFXChange(kButtonSound);
  // Raised before the check, as both the shortage panel and the wait for the answer need it. It
  // stays up until a panel is closed or the request is refused.
  board2->setActive(true);
  if (EvPoint < pointdata) return NoObj->setActive(true);
  send(Message::CUserSpecialEventBuyGoods{.event_idx = eventidx, .goods_idx = itemidx}, *this, "recvData");
}

void Popup_Events::recvData(const Request::CReqUserSpecialEventBuyGoods& data) {
  if (!alive()) return;  // The popups go only with the account.
  if (refused(data)) return board2->setActive(false);
  send(Message::CSpecialEventList{}, *this, "stateCheck");
  addRewards(*RewordBox, data.reward);
  // The status may be absent, and front() on an empty list is undefined.
  if (!data.userinfo.empty()) userData->copyStatus(data.userinfo.front(), {.skipTickets = true});
}

void Popup_Events::stateCheck(const Request::CReqSpecialEventList& data) {
  if (!alive()) return;
  // The reward has been paid, so it is shown even if the event has ended since.
  EventButtonSet(hasGoods(data) ? data : SeList);
  sound->SFXChange(kFanfare);
  RewardObj->setActive(true);
}

// Closing

void Popup_Events::Rewardexit() {
  sound->SFXChange(kButtonSound);
  // recvData adds to this box, so it is emptied before another reward can join the old ones.
  RewordBox->destroyChildren();
  RewardObj->setActive(false);
  board2->setActive(false);
}

void Popup_Events::Noobjexit() {
  sound->SFXChange(kButtonSound);
  board2->setActive(false);
  NoObj->setActive(false);
}

void Popup_Events::Exitthis() {
  sound->SFXChange(kButtonSound);
  returnToLobby();
}

void Popup_Events::returnToLobby() {
  wanted_ = false;
  popupManager->PopupOFF();
  BlackBoard->setActive(false);
  mainCanvas->OnLobby = true;
  setActive(false);
}

}  // namespace game
