#include "core/data/level_up_queue.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/rewards/reward_icon.h"
#include "lobby/level_up/character_level_up.h"

namespace game {

void PopupManager::showNextLevelUp() {
  auto& queue = LevelRewardData::List_Levelup;
  logDebug("Test List_Levelup Starting Count : {}", queue.size());
  if (queue.empty()) return;
  const LevelupRewardData next = std::move(queue.front());
  queue.pop_front();
  logDebug("Test List_Levelup Remain Count : {}", queue.size());
  if (next.uptype == LevelupRewardData::kAmity) return Oncharlevelup(next.charLevelUp);
  Func_Reward(next);
}

void PopupManager::waitLoadingUpFunc() { startRoutine(waitAndPop()); }

Routine PopupManager::waitAndPop() {
  co_await seconds(1);
  showNextLevelUp();
}

void PopupManager::Oncharlevelup(const Request::Data::UserCharacterRewardInfo& data) {
  const auto slot = slotOfCharacter(data.character_idx);
  if (!slot) {
    logDebug("No level-up popup for character {}", data.character_idx);
    return showNextLevelUp();
  }
  CharLevelUpSc& popup = *charlevelup.at(*slot);
  addRewards(*popup.Rewardbox, data.reward, Merge::kAlike);
  popup.setData(data.level, data.character_idx, userData->Get_CharbeforeLevel(data.character_idx));
}

}  // namespace game
