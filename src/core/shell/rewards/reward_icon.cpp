#include "core/shell/rewards/reward_icon.h"

#include <fmt/format.h>

namespace game {
namespace {

using Request::Data::RewardInfo;

constexpr int kThousand = 1'000, kMillion = 1'000'000;

std::string plainCount(int count) { return fmt::format("x{}", count); }

/// "x1,234.5K": in `unit`s, rounded to one decimal place.
std::string countIn(int count, int unit, char letter) {
  const auto tenths = (10ULL * count + unit / 2) / unit;
  return fmt::format("x{}.{}{}", fmt::group_digits(tenths / 10), tenths % 10, letter);
}

std::string currencyCount(int count) {
  if (count < kThousand) return plainCount(count);
  return count < kMillion ? countIn(count, kThousand, 'K') : countIn(count, kMillion, 'M');
}

std::string joinedCount(int count, Merge merge) {
  if (count < kThousand) return plainCount(count);
  return merge == Merge::kSameItem ? countIn(count, kThousand, 'K') : fmt::format("x{}K", count / kThousand);
}

Popup_Reward_Fab* iconToJoin(const Object& row, const RewardInfo& reward, Merge merge) {
  if (merge == Merge::kNone) return nullptr;
  const bool anyId = merge == Merge::kAlike && reward.itemtype == kStoryReward;
  for (const auto& child : row.childList()) {
    auto* icon = child->find<Popup_Reward_Fab>();
    if (icon && icon->NowType == reward.itemtype && (anyId || icon->Itemid == reward.itemid)) return icon;
  }
  return nullptr;
}

}  // namespace

std::string rewardPicturePath(int type, int id) {
  constexpr std::array kCurrencies{"userxp", "ether", "ther", "gold", "skipt"};
  constexpr int kCostumeIconOffset = 20'000'000;
  const std::string common = "PatchRes/Ui/UI_Common/img_reward_";
  switch (type) {
    case kCurrencyReward: return id >= 0 && id < std::ssize(kCurrencies) ? common + kCurrencies[id] : "";
    case kCardReward: return fmt::format("PatchRes/card/{}", id);
    case kStoryReward: return common + "story";
    case kAmityReward: return common + "amity";
    case kCostumeReward:
      return fmt::format("PatchRes/Costume/Icon/{}", std::int64_t{id} + kCostumeIconOffset);
    default: return "";
  }
}

COMPONENT(Popup_Reward_Fab) {
  FIELD(Img);
  FIELD(Img2);
  FIELD(Txt);
}

void Popup_Reward_Fab::Set_PreFab(int itemtype, int itemid, int value) {
  logDebug("itemtype : {}, itemid : {}, value : {}", itemtype, itemid, value);
  NowType = itemtype;
  Itemid = itemid;
  Value = value;
  if (itemtype < kCurrencyReward || itemtype > kCostumeReward) return;
  if (const std::string path = rewardPicturePath(itemtype, itemid); !path.empty()) Img->setSprite(path);
  Txt->setText(itemtype == kCurrencyReward ? currencyCount(value) : plainCount(value));
}

void Popup_Reward_Fab::setStar(int Star) {
  showRarity(*Img2, Star);
  Img2->setActive(true);
}

void showRarity(Image& stars, int rarity) {
  if (rarity < 1 || rarity > kTopRarity) return;
  stars.setSprite(fmt::format("Intro/Popup/rarity{}", rarity));
  stars.setNativeSize();
}

void addRewards(Object& row, std::span<const RewardInfo> rewards, Merge merge) {
  for (const RewardInfo& reward : rewards) {
    if (Popup_Reward_Fab* icon = iconToJoin(row, reward, merge)) {
      icon->Value += reward.value;
      icon->Txt->setText(joinedCount(icon->Value, merge));
    } else {
      instantiate<Popup_Reward_Fab>("PatchRes/PreFabs/PreFab_Reward", row)
          ->Set_PreFab(reward.itemtype, reward.itemid, reward.value);
    }
  }
}

}  // namespace game
