#include "market/events/event_row.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/rewards/reward_icon.h"
#include "market/events/event_popup.h"

namespace game {
namespace {

constexpr int kTextTake = 900000006, kTextPointsNeeded = 900000007, kTextReward = 80224, kTextStory = 11029;
constexpr std::string_view kNumberMark = "{number}";
constexpr Vec2 kTallPicture{58, 70};

/// An item that has a small icon of its own.
struct ItemIcon {
  int id;
  const char* picture;
  int name = 0;
};
constexpr ItemIcon kCurrencies[] = {
    {1, "Intro/Popup/217", 900000016}, {2, "Intro/Popup/219", 900000015}, {3, "Intro/Popup/218", 900000017}};
constexpr ItemIcon kMemoryCards[] = {
    {4021, "Intro/Popup/227"}, {4022, "Intro/Popup/228"}, {4023, "Intro/Popup/229"}};

const ItemIcon* findIcon(std::span<const ItemIcon> icons, int id) {
  const auto icon = std::ranges::find(icons, id, &ItemIcon::id);
  return icon == icons.end() ? nullptr : &*icon;
}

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

  std::string points = uiText(kTextPointsNeeded);
  if (const auto at = points.find(kNumberMark); at != points.npos) {
    points.replace(at, kNumberMark.size(), std::to_string(eventpoint));
  }
  Point->setText(points);
  setUiText(Get, kTextTake);
  switch (goods.item_type) {
    case kCurrencyReward: showCurrency(goods.item_id, goods.item_amt); break;
    case kCardReward: showCard(goods.item_id, goods.item_amt); break;
    case kStoryReward: showStory(); break;
    case kCostumeReward: showCostume(goods.item_id); break;
  }
  GetImage->setActive(Buygoods != 0);
  button->interactable = GetOn && Buygoods == 0;
}

void PreFab_Event::Click() { popup_Events->retEventPoint(EvPoint, Idx, EventIdx); }

void PreFab_Event::showCurrency(int id, int amount) {
  const ItemIcon* icon = findIcon(kCurrencies, id);
  if (icon) RewardImg->setSprite(icon->picture);
  label(fmt::format("{} x {}", icon ? uiText(icon->name) : "", amount));
}

void PreFab_Event::showCard(int number, int amount) {
  if (const ItemIcon* icon = findIcon(kMemoryCards, number)) {
    RewardImg->setSprite(icon->picture);
  } else {
    showTallPicture(rewardPicturePath(kCardReward, number));
  }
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
  RewardImg->object().setSize(kTallPicture);
}

void PreFab_Event::label(std::string_view reward) {
  Reward->setText(fmt::format("{} : {}", uiText(kTextReward), reward));
}

}  // namespace game
