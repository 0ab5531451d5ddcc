/*
 * Lookups, conversions and updates that the episode row, the start page and the reward share. They
 * keep no state of their own; showWalker adds an object to the scene, and takeEpisodeEnd writes to
 * the player record, while the others only read.
 */
#include "missions/episodes/episode_rules.h"

#include "core/data/level_up_queue.h"
#include "missions/mission_screen.h"

namespace game {

std::optional<CardEpisode> episodeOfCard(const Tables& tables, int card, int cardLevel) {
  const auto* row = rowByIdx(tables.tB_CARD_EPISODEC.TB_CARD_EPISODE, card);
  if (!row) return std::nullopt;
  // Both limits belong to the higher stage: with evolutions at 10 and 20, level 9 gives the first
  // episode, 10 to 19 the second, and 20 the third.
  if (cardLevel >= row->evolution2) return CardEpisode{row->episode3, row->icon3};
  if (cardLevel < row->evolution1) return CardEpisode{row->episode1, row->icon1};
  return CardEpisode{row->episode2, row->icon2};
}

const EpisodeRow* firstEpisodeRow(const Tables& tables, int card) {
  return firstMatch(tables.tB_EPISODEC.TB_EPISODE, [card](auto& row) { return row.card_no == card; });
}

std::string durationText(int seconds) {
  constexpr int kMinute = 60, kHour = 60 * kMinute;
  if (seconds >= kHour) return fmt::format("{}H", seconds / kHour);
  if (seconds >= kMinute) return fmt::format("{}M", seconds / kMinute);
  return fmt::format("{}S", seconds);
}

int quickFinishPrice(const Tables& tables, float secondsLeft) {
  // The first row with more time than is left sets the price, so the rows must ascend by time.
  // With rows at 600 and 1800, 600.9 seconds count as 600 and cost the price of the second.
  const auto* row = firstMatch(tables.tB_EPISODE_TIMEBUYC.TB_EPISODE_TIMEBUY,
                               [=](auto& each) { return each.time > static_cast<int>(secondsLeft); });
  return row ? row->price : 0;
}

void showWalker(Object& place, int character) {
  // A place that already has a child is left alone, so repeated calls do not stack walkers.
  if (place.childCount() > 0 || !slotOfCharacter(character)) return;
  instantiate(fmt::format("PatchRes/PreFabs/ani_time_{}", character), place);
}

void takeEpisodeEnd(const Request::CReqUserPossessEpisodeComplete& data) {
  UserData& record = playerRecord();
  record.copyStatus(data.userinfo);
  if (!data.character.empty()) record.copyAmity(data.character.front());
  queueLevelUps(data);
  // Without a mission screen the record and the level-ups are still brought up to date.
  if (const auto screen = findComponent<Canvas_Mission>("MissonCanvas")) screen->setChangestateMission(data);
}

}  // namespace game
