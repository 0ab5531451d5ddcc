/*
 * Appends a reply's level-ups to a shared static queue, behind those still waiting there.
 */
#include "core/data/level_up_queue.h"

#include "core/net/replies.h"

namespace game {

void queueLevelUps(const Request::PlayReply& reply) {
  auto& queue = LevelRewardData::List_Levelup;
  // The kind is left at its default, kAmity.
  for (const auto& levelUp : reply.rewardcharacterlevelup) queue.emplace_back().charLevelUp = levelUp;
  for (const auto& levelUp : reply.userlevelup) {
    LevelupRewardData& entry = queue.emplace_back();
    entry.uptype = LevelupRewardData::kUser;
    entry.userLevelUp = levelUp;
    // The reply has a single reward list for the user's level-ups, so each such entry gets all of
    // it. One index serves the three arrays.
    for (const auto& reward : reply.rewarduserlevelup) {
      entry.idx.push_back(reward.itemid);
      entry.type.push_back(reward.itemtype);
      entry.value.push_back(reward.value);
    }
  }
}

}  // namespace game
