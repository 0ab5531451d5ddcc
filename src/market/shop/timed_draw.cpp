/*
 * Keeps the free draw's tile in step with the server. A reply either opens the tile or starts a
 * countdown, which runs here frame by frame and asks again when it is over.
 */
#include "market/shop/timed_draw.h"

#include "core/data/texts.h"
#include "core/net/send.h"
#include "market/shop/market_screen.h"

namespace game {
namespace {

constexpr float kSecondsBetweenRequests = 3;

}  // namespace

COMPONENT(Market_TimeGotCha) {
  FIELD(blackScreen);
  FIELD(Obj);
  FIELD(Timer);
  CALLBACK(recvMarketusergoods);
}

void Market_TimeGotCha::onCreate() {
  // The purchase popup reaches this tile through the market screen, so it enters itself there.
  findComponent<Canvas_Market>("MarketCanvas")->market_Time = *this;
  checkTime();
}

void Market_TimeGotCha::onFrame() {
  if (state) return;
  fTime -= deltaTime();
  Timer->setText(countdownText(fTime));
  if (NetworkManager::instance->owesReplyTo(*this)) return;
  pause_ -= deltaTime();
  if (fTime <= 0 && pause_ <= 0) checkTime();
}

void Market_TimeGotCha::checkTime() {
  pause_ = kSecondsBetweenRequests;
  sendInBackground(Message::CMarketUserGoods{}, *this, "recvMarketusergoods");
}

void Market_TimeGotCha::recvMarketusergoods(const Request::CReqMarketUserGoods& data) {
  if (!alive() || data.RESULT != 0) return;
  showCountdown(data.usertimegotcha);
}

void Market_TimeGotCha::showCountdown(const Request::List<Request::Data::UserTimeGotcha>& draws) {
  state = draws.empty();
  if (!state) fTime = static_cast<float>(draws.back().remaintime_seconds);
  // A running countdown may ask as soon as it ends. One that arrives at 0 keeps the three seconds,
  // or it would ask again on the next frame.
  if (fTime > 0) pause_ = 0;
  blackScreen->setActive(!state);
  Timer->setActive(!state);
  Obj->interactable = state;
}

}  // namespace game
