#include "core/data/level_up_queue.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/rewards/user_level_up_popup.h"
#include "lobby/level_up/character_level_up.h"
#include "lobby/level_up/new_character_popup.h"
#include "lobby/lobby_screen.h"

namespace game {

void PopupManager::showNextLevelUp() {
  logDebug("Test List_Levelup Starting Count : {}", LevelRewardData::List_Levelup.size());
  popLevelUp();
}

void PopupManager::popLevelUp() {
  auto& queue = LevelRewardData::List_Levelup;
  if (queue.empty()) return resumeLobby();
  const LevelupRewardData next = std::move(queue.front());
  queue.pop_front();
  logDebug("Test List_Levelup Remain Count : {}", queue.size());
  if (next.uptype == LevelupRewardData::kAmity) return Oncharlevelup(next.charLevelUp);
  Func_Reward(next);
}

/// On any other screen this is left to the way back to the lobby.
void PopupManager::resumeLobby() {
  if (!std::exchange(lobbyAwaitsLevelUps_, false)) return;
  mainCanvasSc->OnLobby = true;
  PopupOFF();
}

void PopupManager::waitLoadingUpFunc() { startRoutine(waitAndPop()); }

Routine PopupManager::waitAndPop() {
  co_await seconds(1);
  popLevelUp();
}

void PopupManager::Oncharlevelup(const Request::Data::UserCharacterRewardInfo& data) {
  const auto slot = slotOfCharacter(data.character_idx);
  if (!slot) {
    logDebug("No level-up popup for character {}", data.character_idx);
    return popLevelUp();
  }
  CharLevelUpSc& popup = *charlevelup.at(*slot);
  addRewards(*popup.Rewardbox, data.reward, Merge::kAlike);
  popup.setData(data.level, data.character_idx, userData->Get_CharbeforeLevel(data.character_idx));
}

void PopupManager::Func_Reward(const LevelupRewardData& data) {
  if (mainCanvasSc->OnLobby) lobbyAwaitsLevelUps_ = true;
  PopupOn = true;
  popup_Reward->Set_Reward(data);
}

void PopupManager::Func_NewChar(int charnum) {
  popup_CharOpen->setNewChar(charnum);
  popup_CharOpen->setActive(true);
}

}  // namespace game
