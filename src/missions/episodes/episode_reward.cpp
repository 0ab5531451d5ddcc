/*
 * Takes a collected episode into the player record, shows its reward on the panel and, on a tap,
 * closes up and moves on to the next level-up.
 */
#include "missions/episodes/episode_reward.h"

#include "core/shell/popup_hub.h"
#include "missions/episodes/episode_rules.h"
#include "missions/thanks_panel.h"

namespace game {

COMPONENT(EpReward) {
  FIELD(panel);
  HANDLER(Clicked);
}

void EpReward::setRewardData(const Request::CReqUserPossessEpisodeComplete& data, int charnum) {
  takeEpisodeEnd(data);
  panel->fill(charnum, Occasion::kEpisodeCollected, data.reward);
  panel->reveal();
}

void EpReward::Clicked() {
  panel->dismiss();
  // Put up by the episode row when it sent the claim.
  popupManager->blackboard->setActive(false);
  popupManager->showNextLevelUp();
}

}  // namespace game
