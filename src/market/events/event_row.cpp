/*
 * Draws one goods of the event shop and passes a click on it to the popup. setEventFab can run
 * again on the same row, as it does after a reward is taken, and replaces the values that Click
 * sends. The kind of reward picks the helper that chooses the picture and writes the reward text.
 */
#include "market/events/event_row.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/rewards/reward_icon.h"
#include "market/events/event_popup.h"
#include "story/story_state.h"

namespace game {
namespace {

constexpr int kTextTake = 900000006, kTextPointsNeeded = 900000007, kTextReward = 80224, kTextStory = 11029;
constexpr Vec2 kTallPicture{58, 70};
/// By `Currency`, from `kAether`.
constexpr std::array kCurrencyNames{900000016, 900000015, 900000017};

}  // namespace

COMPONENT(PreFab_Event) {
  FIELD(Point);
  FIELD(Reward);
  FIELD(Get);
  FIELD(RewardImg);
  FIELD(GetImage);
  FIELD(button);
  HANDLER(Click);
}

void PreFab_Event::setEventFab(int eventpoint, const Request::Data::SpecialEventInfo& goods, int Buygoods,
                               bool GetOn, Popup_Events& sc) {
  Idx = goods.idx;
  EventIdx = goods.event_idx;
  EvPoint = eventpoint;
  popup_Events = sc;

  Point->setText(replaceAll(uiText(kTextPointsNeeded), "{number}", std::to_string(eventpoint)));
  setUiText(Get, kTextTake);
  // Another item type leaves the picture and the reward text as they were.
  switch (goods.item_type) {
    case kCurrencyReward: showCurrency(goods.item_id, goods.item_amt); break;
    case kCardReward: showCard(goods.item_id, goods.item_amt); break;
    case kStoryReward: showStory(); break;
    case kCostumeReward: showCostume(goods.item_id); break;
  }
  GetImage->setActive(Buygoods != 0);
  // Missing points do not disable the button; retEventPoint compares them after the click.
  button->interactable = GetOn && Buygoods == 0;
}

void PreFab_Event::Click() { popup_Events->retEventPoint(EvPoint, Idx, EventIdx); }

void PreFab_Event::showCurrency(int id, int amount) {
  // The name table is indexed by the distance from kAether, so an id outside the range must not
  // reach it. Such a reward shows its amount with an empty name and keeps the old picture.
  const bool named = id >= kAether && id <= kGold;
  if (named) RewardImg->setSprite(smallIconPath(id));
  label(fmt::format("{} x {}", named ? uiText(kCurrencyNames[id - kAether]) : "", amount));
}

void PreFab_Event::showCard(int number, int amount) {
  if (std::ranges::count(kMemoryCards, number) > 0) {
    RewardImg->setSprite(smallIconPath(number));
  } else {
    showTallPicture(cardPath(number));
  }
  // Either lookup can fail, for the card or for its text; the amount is still shown, after an
  // empty name.
  const auto* card = rowByIdx(userData->tB_CARD_LISTC.TB_CARD_LIST, number);
  const std::string* name = card ? findUiText(card->name) : nullptr;
  label(fmt::format("{} x {}", name ? *name : "", amount));
}

void PreFab_Event::showStory() {
  RewardImg->setSprite("PatchRes/Ui/UI_Common/icon_story2_s");
  if (const std::string* name = findUiText(kTextStory)) label(*name + " type 3");
}

void PreFab_Event::showCostume(int number) {
  showTallPicture(rewardPicturePath(kCostumeReward, number));
  const auto* costume = rowByIdx(userData->tB_COSTUME_DATAC.TB_COSTUME_DATA, number);
  if (const std::string* name = costume ? findUiText(costume->name) : nullptr) label(*name);
}

void PreFab_Event::showTallPicture(std::string_view path) {
  RewardImg->setSprite(path);
  // This path alone resizes the picture; small icons keep the size the row already has.
  RewardImg->object().setSize(kTallPicture);
}

void PreFab_Event::label(std::string_view reward) {
  Reward->setText(fmt::format("{} : {}", uiText(kTextReward), reward));
}

}  // namespace game
