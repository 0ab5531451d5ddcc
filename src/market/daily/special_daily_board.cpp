/*
 * Shows the stamp card of the running event and lets the newest stamp drop into place. setData
 * draws the earned stamps and raises the next one, onFrame lowers it, and claimAnswered decides
 * whether it is visible. Closing the card hands control back to showNextLoginBoard.
 */
#include "market/daily/special_daily_board.h"

#include "core/data/picture_paths.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "market/daily/stamp.h"

namespace game {
namespace {

constexpr Vec2 kRaisedStamp{3};

}  // namespace

COMPONENT(SpecialDaily) {
  FIELD(GetImages);
  FIELD(Eventimg);
  HANDLER(click);
}

void SpecialDaily::setData(int getRewardDay, bool todayOnReward) {
  const auto& events = userData->special_Daily_Event_List_TableC.special_daily_event_list_table;
  if (const auto* event = firstRunning(events, userData->serverDate())) {
    Eventimg->setSprite(noticePath(event->img));
  }
  releaseUnusedResources();

  logDebug("get reward day : {}", getRewardDay);
  showStamps(getRewardDay);
  if (todayOnReward) ++openClaims_;
  animnum = getRewardDay;
  // Stamps count from 0, so with 3 earned the next one is at index 3; a card of 3 has none there,
  // and nothing moves.
  anim = todayOnReward && hasStamp(animnum);
  if (anim) GetImages[animnum]->object().scale = kRaisedStamp;
}

// The card shows the last of several claims, so only that one's answer counts.
void SpecialDaily::claimAnswered(bool granted) {
  // After two claims the first answer brings the counter to 1 and is ignored, the second to 0 and
  // is applied.
  if (--openClaims_ == 0 && hasStamp(animnum)) GetImages[animnum]->setActive(granted);
}

void SpecialDaily::click() {
  setActive(false);
  Eventimg->sprite = nullptr;
  showStamps(0);
  popupManager->showNextLoginBoard();
}

void SpecialDaily::onFrame() {
  if (anim) anim = lowerStamp(GetImages[animnum]->object());
}

void SpecialDaily::showStamps(int count) {
  for (int i = 0; const Ref<Image>& stamp : GetImages) {
    stamp->object().scale = Vec2{1};
    stamp->setActive(i++ < count);
  }
}

}  // namespace game
