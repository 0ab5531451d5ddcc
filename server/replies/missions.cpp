/*
 * Writes the reply members for bubbles, the invasion, episodes and areas. Bubbles and
 * contributions list what the player holds, while episodes and areas walk the tables and add the
 * player's progress to each row.
 */
#include "server/replies/replies.h"

namespace server::reply {
namespace {

/// Times are sent as 32-bit seconds. Counted from here, they outlast 2038.
constexpr Time kEpoch = std::chrono::local_days(std::chrono::year(2020) / 1 / 1);

}  // namespace

Json bubbles(const Turn& turn) {
  return list(turn.player.bubbles, [](const auto& entry) {
    const auto& [slot, bubble] = entry;
    return Json{{"idx", slot}, {"slotno", slot}, {"floatingidx", bubble.row}, {"value", bubble.amount}};
  });
}

Json poppedBubble(const Turn& turn) {
  // Makes one record per item, all with the same slot. Without rewards the array is empty.
  return list(turn.outcome.rewards, [&](const Item& item) {
    return Json{
        {"slotno", turn.subject}, {"itemtype", item.type}, {"itemid", item.id}, {"value", item.amount}};
  });
}

Json invasions(const Turn& turn) {
  const InvaderRow* monster = invader(turn);
  const int secondsLeft = secondsUntil(turn, turn.player.invasionEnds);
  // An invasion is shown only while it has both a monster and time left.
  if (!monster || secondsLeft == 0) return none(turn);
  return Json::array({{{"monsteridx", monster->idx},
                       {"state", 1},
                       {"monsterhp", monster->hp},
                       {"remain", secondsLeft},
                       {"total", starter::kInvasionLength.count()}}});
}

Json episodes(const Turn& turn) {
  return list(turn.book.episodes, [&](const auto& row) {
    const bool running = turn.player.episodes.contains(row.idx);
    const Episode episode = running ? turn.player.episodes.at(row.idx) : Episode{0, kEpoch, kEpoch};
    return Json{{"idx", row.idx},
                {"episode_idx", row.idx},
                {"startcharacteridx", episode.character},
                {"starttime", (episode.start - kEpoch).count()},
                {"endtime", (episode.end - kEpoch).count()},
                {"episodestate", running ? 1 : 0},
                {"remaintime", running ? secondsUntil(turn, episode.end) : 0}};
  });
}

Json areas(const Turn& turn) {
  const Player& player = turn.player;
  const auto open =
      allMatches(turn.book.areas, [&](auto& row) { return player.openAreas.contains(row.stage); });
  return list(open, [&](auto* area) {
    // Both ends of the area's range count: levels 11 to 20 with 9, 11, 15 and 21 cleared give 11
    // and 15. `lv_min` must not exceed `lv_max`, or the iterators would run backwards.
    const std::vector<int> cleared(player.clearedLevels.lower_bound(area->lv_min),
                                   player.clearedLevels.upper_bound(area->lv_max));
    return Json{{"map_idx", area->stage},
                {"clear_level", cleared},
                {"clear_count", valueAt(player.areaClears, area->stage)}};
  });
}

Json contributions(const Turn& turn) {
  return list(turn.player.areaClears, [](const auto& entry) {
    return Json{{"area_idx", entry.first}, {"contribute", entry.second}};
  });
}

}  // namespace server::reply
