/*
 * Claims the login rewards in the background and leads the player through their boards. The daily
 * claim goes out while the list is being handled, and its answer decides whether today's stamp
 * shows. Getif and Getif2 record which boards are still owed; showNextLoginBoard takes them one at
 * a time until it reaches endLoginBoards.
 */
#include "core/net/send.h"
#include "core/shell/popup_hub.h"
#include "core/shell/popups/large_popup.h"
#include "lobby/lobby_screen.h"
#include "lobby/new_badge.h"
#include "market/daily/daily_board.h"
#include "market/daily/special_daily_board.h"

namespace game {
namespace {

constexpr int kAlreadyClaimed = 101;

// A claim that got through earlier counts too: the player has the reward, so its stamp must show.
bool isGranted(const Request::CReqResult& claim) {
  return claim.RESULT == 0 || claim.RESULT == kAlreadyClaimed;
}

/// A claimed reward may have come by mail. A lobby that is still loading will look for itself.
void recheckMail(const Ref<MainCanvasSc>& lobby) {
  if (lobby) lobby->New2->OnNewCheck();
}

}  // namespace

void PopupManager::recvDaily(const Request::CReqDailyList& Dailydata) {
  if (!alive() || refused(Dailydata)) return;
  if (Dailydata.can_reward) {
    Getif = true;
    sendInBackground(Message::CDailyReward{}, *this, "recvDailyReward");
  }
  Func_DailyBoard(Dailydata);
  sendInBackground(Message::CSpecialDailyList{}, *this, "recvsData");
}

void PopupManager::recvDailyReward(const Request::CReqDailyReward& data) {
  logDebug("recvDailyReward : {}", data.number);
  if (!alive()) return;
  DailyBoard->showTodaysStamp(isGranted(data));
  recheckMail(mainCanvasSc.ref());
}

void PopupManager::recvsData(const Request::CReqSpecialDailyList& data) {
  if (!alive() || data.RESULT != 0) return;
  // With two cards due today, both are claimed, but the second setData call replaces what the
  // first has drawn.
  for (const auto& card : data.user_dailys) {
    if (!card.today) continue;
    Getif2 = true;
    specialdayobj->setData(card.number, true);
    sendInBackground(Message::CSpecialDailyReward{.special_daily_idx = card.idx}, *this, "recvRdData");
  }
}

void PopupManager::recvRdData(const Request::CReqSpecialDailyReward& data) {
  if (data.RESULT == kAlreadyClaimed) logDebug("");
  if (!alive()) return;
  specialdayobj->claimAnswered(isGranted(data));
  recheckMail(mainCanvasSc.ref());
}

// With both flags set, the first call shows the special card, whose click calls here again for the
// daily board; that board's own click goes straight to endLoginBoards.
void PopupManager::showNextLoginBoard() {
  if (!Getif2 && !Getif) return endLoginBoards();
  DailyBoard->OnDaily();
  if (std::exchange(Getif2, false)) return specialdayobj->setActive(true);
  Getif = false;
  DailyBoard->setActive(true);
}

void PopupManager::endLoginBoards() {
  mainCanvasSc->InvasionCheck();
  showTutorialOnce(kLobbyTutorial);
}

void PopupManager::DailyOn() {
  DailyBoard->OnDaily();
  DailyBoard->setActive(true);
  popup_L->Exitthis();
}

}  // namespace game
