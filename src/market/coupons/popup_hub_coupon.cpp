/*
 * Sends a coupon code and shows what it brought. A refusal ends in an alert; otherwise recvCoupon
 * fills the reward box and opens it over the dark board, and click closes both again.
 */
#include "core/data/texts.h"
#include "core/net/send.h"
#include "core/shell/popup_hub.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "lobby/new_badge.h"

namespace game {
namespace {

constexpr int kTextCouponAccepted = 80185, kTextCouponRefused = 100001601;

}  // namespace

void PopupManager::SendCouPon(const std::string& value) {
  send(Message::CUserRewardCoupon{.code = value}, *this, "recvCoupon");
}

void PopupManager::recvCoupon(const Request::CReqUserRewardCoupon& data) {
  if (!alive()) return;
  if (data.RESULT != 0) return Func_Alt(uiText(kTextCouponRefused), kAlertOk);
  // Has the badge check again, as its state may have changed with the coupon.
  mainCanvasSc->New2->OnNewCheck();

  std::vector<Request::Data::RewardInfo> rewards;
  // Copies the gifts into the type that addRewards takes; Merge::kAlike is passed for gifts of the
  // same kind.
  for (const auto& gift : data.reward) rewards.push_back({gift.type, gift.id, gift.value});
  addRewards(*rewordbox2, rewards, Merge::kAlike);
  setUiText(Enjitext, kTextCouponAccepted);
  setUiText(OK, kTextOk);
  blackboard->setActive(true);
  couponobj->setActive(true);
  particle->restart();
  sound->SFXChange(kFanfare);
}

void PopupManager::click() {
  couponobj->setActive(false);
  // The icons must go, or the next coupon's rewards would be added to these. Resources are
  // released last, when the icons no longer need them.
  rewordbox2->destroyChildren();
  blackboard->setActive(false);
  releaseUnusedResources();
}

}  // namespace game
