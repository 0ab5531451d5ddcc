#include "missions/map/skip_panel.h"

#include "core/data/level_up_queue.h"
#include "core/net/send.h"
#include "core/shell/popup_hub.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/shortfall.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "missions/map/area_page.h"
#include "missions/map/map_rules.h"
#include "missions/map/skip_video.h"
#include "missions/thanks_panel.h"

namespace game {
namespace {

constexpr int kMostTries = 10;

}  // namespace

COMPONENT(Popup_BattleSkip) {
  FIELD(EhterValue);
  FIELD(SkipCouponValue);
  FIELD(TryCount);
  FIELD(eventpoint);
  FIELD(skipbutton);
  FIELD(Leftbut);
  FIELD(Rightbut);
  FIELD(battlePopup);
  FIELD(blackobj);
  FIELD(anim);
  FIELD(skip_Video);
  FIELD(RewordObj);
  HANDLER(Right);
  HANDLER(Left);
  HANDLER(Back);
  HANDLER(skip);
  HANDLER(close);
  CALLBACK(recvSkip);
  CALLBACK(recvMapData);
}

void Popup_BattleSkip::setData(int stagearea, int stagelevel, int charnum) {
  Stagearea = stagearea;
  Stagelevel = stagelevel;
  Charnum = charnum;
  NowEther = userData->Get_ethir();
  MaxCoupon = userData->getSkipCouopn();
  if (const AreaRow* row = mapRowOf(*userData, stagearea)) thisMapCost = row->aether;
  setTries(1);
  setActive(true);
}

void Popup_BattleSkip::setTries(int tries) {
  Try = std::clamp(tries, 1, kMostTries);
  TryCount->setNumber(Try);
  Leftbut->setActive(Try > 1);
  Rightbut->setActive(Try < kMostTries);

  const bool cleared = userData->getBattleChapLevelOpen(Stagelevel);
  const auto showCost = [cleared](Text& label, int needed, int owned) {
    label.setText(fmt::format("{} / {}", needed, owned));
    return cleared && showWhetherMet(label, owned >= needed, kBlack);
  };
  const bool paysTickets = showCost(*SkipCouponValue, Try, MaxCoupon);
  const bool paysAether = showCost(*EhterValue, Try * thisMapCost, NowEther);
  skipbutton->interactable = paysTickets && paysAether;
}

void Popup_BattleSkip::Back() {
  setActive(false);
  battlePopup->setBattelPopup(Stagearea);
}

void Popup_BattleSkip::skip() {
  userData->set_CharBeforelevel(Charnum);
  frame->Exitthis();
  blackobj->setActive(true);
  anim->setActive(true);
  send(
      Message::CUserMapSkipPlay{
          .map_idx = Stagearea, .level = Stagelevel, .character_idx = Charnum, .skip_count = Try},
      *this, "recvSkip");
  skip_Video->setVideoStart(Charnum);
}

void Popup_BattleSkip::recvSkip(const Request::CReqUserMapSkipPlay& data) {
  if (!alive()) return;
  if (refused(data)) return callOff();
  userData->copyStatus(data.userinfo, {.name = false, .skipTickets = true});
  if (data.character) userData->copyAmity(*data.character);
  mainCanvasSc->refreshamity();
  queueLevelUps(data);

  const int speaker = data.character ? data.character->character_id : Charnum;
  RewordObj->fill(speaker, Occasion::kVictory, data.reward, Merge::kSameItem);
  eventpoint->setText(fmt::format("+{}pt", Try));
  anim->setActive(false);
  sendInBackground(Message::CUserMapList{}, *this, "recvMapData");
  popupManager->getrecv = true;
}

/// The video may have ended already or be still playing; either way the next skip must not find it done.
void Popup_BattleSkip::callOff() {
  skip_Video->stop();
  popupManager->moviedone = popupManager->getrecv = false;
  blackobj->setActive(false);
}

void Popup_BattleSkip::recvMapData(const Request::CReqUserMapList& data) { takeMapProgress(data); }

void Popup_BattleSkip::rewardOn() { RewordObj->reveal(); }

void Popup_BattleSkip::close() {
  soundManager->SFXChange(kButtonSound);
  RewordObj->dismiss();
  blackobj->setActive(false);
  popupManager->showNextLevelUp();
  releaseUnusedResources();
}

}  // namespace game
