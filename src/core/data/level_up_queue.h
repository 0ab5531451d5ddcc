#pragma once

#include <deque>
#include <vector>

#include "core/net/reply_records.h"

namespace game {

namespace Request {
struct PlayReply;
}

/// A level-up that waits to be shown.
struct LevelupRewardData {
  enum Kind { kAmity = 1, kUser };

  int uptype = kAmity;
  Request::Data::UserCharacterRewardInfo charLevelUp;  ///< Of `kAmity`.
  Request::Data::UserLevelUp userLevelUp;              ///< Of `kUser`, as are the rewards below.
  std::vector<int> idx, type, value;
};

/// The level-ups that replies have reported and no popup has shown yet.
struct LevelRewardData {
  static inline std::deque<LevelupRewardData> List_Levelup;
};

/// Queues the level-ups of a reply, those of characters first. `PopupManager::showNextLevelUp` shows them.
void queueLevelUps(const Request::PlayReply& reply);

}  // namespace game
