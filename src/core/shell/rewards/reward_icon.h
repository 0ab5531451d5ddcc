#pragma once

#include <span>

#include "core/game.h"
#include "core/net/reply_records.h"

namespace game {

/// The values of a reward's `itemtype`.
enum RewardType { kCurrencyReward = 1, kCardReward, kStoryReward, kAmityReward, kCostumeReward };

/// The values of a currency reward's `itemid`.
enum Currency { kExperience, kAether, kTher, kGold, kSkipTicket };

/// Empty for a reward that has no picture of its own.
std::string rewardPicturePath(int type, int id);
/// The small icon of aether, ther, gold or a memory card; empty for any other item.
std::string smallIconPath(int item);

/// One reward: a picture chosen by its type and id, and its count.
class Popup_Reward_Fab : public Component {
 public:
  void Set_PreFab(int itemtype, int itemid, int value);
  /// Shows a card's rarity.
  void setStar(int Star);

  Ref<Image> Img, Img2;
  Ref<Text> Txt;
  int NowType = 0, Itemid = 0, Value = 0;
};

inline constexpr int kTopRarity = 4;

constexpr bool isRarity(int rarity) { return rarity >= 1 && rarity <= kTopRarity; }

/// Shows a card's one to four stars at their own size. Any other rarity leaves `stars` as they are.
void showRarity(Image& stars, int rarity);

/// What a row does with a reward of which it already shows the like.
enum class Merge {
  kNone,     ///< It gets an icon of its own.
  kAlike,    ///< It joins that icon, and all stories are alike. A sum of 1500 reads "x1K".
  kSameItem  ///< Stories join only by id, and a sum of 1500 reads "x1.5K".
};

/// Appends icons for `rewards` to `row`. `row.destroyChildren()` clears it.
void addRewards(Object& row, std::span<const Request::Data::RewardInfo> rewards, Merge merge = Merge::kNone);

}  // namespace game
