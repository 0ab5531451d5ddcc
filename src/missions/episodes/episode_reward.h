#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserPossessEpisodeComplete;
}

class PopupManager;
class ThanksPanel;

/// The rewards of an episode that was collected when its time was up.
class EpReward : public Component {
 public:
  /// Takes in a reply that was not refused, and shows it. `charnum` is the id of whoever ran the episode.
  void setRewardData(const Request::CReqUserPossessEpisodeComplete& data, int charnum);
  void Clicked();

  Ref<ThanksPanel> panel;

 private:
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
