/*
 * Turns rewards into icons with a picture and a short count. addRewards fills a row: iconToJoin
 * looks for an icon that can absorb the reward, and if there is none a new one is made by
 * Set_PreFab. The type, id and value kept on each icon are what later rewards are matched against
 * and added to.
 */
#include "core/shell/rewards/reward_icon.h"

#include "core/data/picture_paths.h"
#include "core/data/short_numbers.h"

namespace game {
namespace {

using Request::Data::RewardInfo;

std::string plainCount(int count) { return fmt::format("x{}", count); }

std::string currencyCount(int count) {
  return count < kThousand ? plainCount(count) : fmt::format("x{}", abbreviated(count));
}

// Under kSameItem the shortening is left to inUnitsOf; otherwise the division drops the remainder,
// so 1999 reads "x1K".
std::string joinedCount(int count, Merge merge) {
  if (count < kThousand) return plainCount(count);
  return merge == Merge::kSameItem ? fmt::format("x{}K", inUnitsOf(kThousand, count))
                                   : fmt::format("x{}K", count / kThousand);
}

Popup_Reward_Fab* iconToJoin(const Object& row, const RewardInfo& reward, Merge merge) {
  if (merge == Merge::kNone) return nullptr;
  // Under kAlike story rewards join whatever their ids, so stories 5 and 9 share one icon. Other
  // types must match in both type and id.
  const bool anyId = merge == Merge::kAlike && reward.itemtype == kStoryReward;
  for (const auto& child : row.childList()) {
    auto* icon = child->find<Popup_Reward_Fab>();
    if (icon && icon->NowType == reward.itemtype && (anyId || icon->Itemid == reward.itemid)) return icon;
  }
  return nullptr;
}

}  // namespace

// Returns an empty string for an unknown type or a currency id outside the table; callers must
// test for it.
std::string rewardPicturePath(int type, int id) {
  constexpr std::array kCurrencies{"userxp", "ether", "ther", "gold", "skipt"};
  constexpr int kCostumeIconOffset = 20'000'000;
  const std::string common = "PatchRes/Ui/UI_Common/img_reward_";
  switch (type) {
    case kCurrencyReward: return id >= 0 && id < std::ssize(kCurrencies) ? common + kCurrencies[id] : "";
    case kCardReward: return cardPath(id);
    case kStoryReward: return common + "story";
    case kAmityReward: return common + "amity";
    case kCostumeReward:
      // The id is widened before the addition so that a large one cannot overflow an int. Costume
      // 101 gives icon 20000101.
      return fmt::format("PatchRes/Costume/Icon/{}", std::int64_t{id} + kCostumeIconOffset);
    default: return "";
  }
}

std::string smallIconPath(int item) {
  constexpr std::pair<int, int> kIcons[] = {{kAether, 217}, {kTher, 219}, {kGold, 218},
                                            {4021, 227},    {4022, 228},  {4023, 229}};
  for (const auto& [id, icon] : kIcons) {
    if (id == item) return fmt::format("Intro/Popup/{}", icon);
  }
  return "";
}

COMPONENT(Popup_Reward_Fab) {
  FIELD(Img);
  FIELD(Img2);
  FIELD(Txt);
}

void Popup_Reward_Fab::Set_PreFab(int itemtype, int itemid, int value) {
  logDebug("itemtype : {}, itemid : {}, value : {}", itemtype, itemid, value);
  // Recorded before the range check because iconToJoin and addRewards read these fields, even for
  // a type that gets no picture or label.
  NowType = itemtype;
  Itemid = itemid;
  Value = value;
  if (itemtype < kCurrencyReward || itemtype > kCostumeReward) return;
  // With no path the prefab keeps its own picture, but the count is still written.
  if (const std::string path = rewardPicturePath(itemtype, itemid); !path.empty()) Img->setSprite(path);
  Txt->setText(itemtype == kCurrencyReward ? currencyCount(value) : plainCount(value));
}

void Popup_Reward_Fab::setStar(int Star) {
  showRarity(*Img2, Star);
  Img2->setActive(true);
}

void showRarity(Image& stars, int rarity) {
  // A value outside the rarity range leaves the current picture in place.
  if (!isRarity(rarity)) return;
  stars.setSprite(fmt::format("Intro/Popup/rarity{}", rarity));
  stars.setNativeSize();
}

// New icons go into the row at once, so rewards of the same list can join each other: 300 and 400
// of one currency end as a single "x700", unless the mode is kNone.
void addRewards(Object& row, std::span<const RewardInfo> rewards, Merge merge) {
  for (const RewardInfo& reward : rewards) {
    if (Popup_Reward_Fab* icon = iconToJoin(row, reward, merge)) {
      icon->Value += reward.value;
      // The label is rewritten from the running total, not from the amount just added.
      icon->Txt->setText(joinedCount(icon->Value, merge));
    } else {
      instantiate<Popup_Reward_Fab>("PatchRes/PreFabs/PreFab_Reward", row)
          ->Set_PreFab(reward.itemtype, reward.itemid, reward.value);
    }
  }
}

}  // namespace game
