#pragma once

#include "core/game.h"

namespace game {

class PopupManager;
class UserData;

/// The stamp card of a limited-time login event.
class SpecialDaily : public Component {
 public:
  /// Shows the `getRewardDay` stamps earned so far, and readies the next one if it is due today.
  void setData(int getRewardDay, bool todayOnReward);
  /// One call for each stamp that `setData` has readied, in the same order. Only a granted one shows.
  void claimAnswered(bool granted);
  void click();

  std::vector<Ref<Image>> GetImages;
  Ref<Image> Eventimg;
  bool anim = false;
  int animnum = 0;  ///< Today's stamp. It may lie beyond the card.

 private:
  void onFrame() override;
  bool hasStamp(int index) const { return index >= 0 && index < std::ssize(GetImages); }
  void showStamps(int count);

  int openClaims_ = 0;

  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
