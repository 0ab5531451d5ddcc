/*
 * Sends characters out on timed episodes. Starting stores the character and the end time under the
 * episode's id; ending takes that entry out and, by the time left, pays the reward, charges for an
 * early finish or gives nothing.
 */
#include "server/rules/rules.h"

namespace server {
namespace {

/// Collecting and giving up are one request, told apart by time alone. A countdown that ends a moment early
/// must not cost the reward.
constexpr int kGraceSeconds = 2;

// The row's time must exceed the seconds left: with rows for 60 and 300, exactly 60 seconds is
// priced by the row for 300.
int quickFinishPrice(const Rulebook& book, int secondsLeft) {
  const auto* row = firstMatch(book.quickFinishPrices, [&](auto& row) { return row.time > secondsLeft; });
  return row ? row->price : 0;
}

}  // namespace

void startEpisode(Turn& turn, int id, int character) {
  Player& player = turn.player;
  const auto& row = known(rowByIdx(turn.book.episodes, id));
  require(player.cards.contains(row.card_no), kLocked);
  require(!player.episodes.contains(id), kAlreadyDone);
  takeAlong(turn, character);
  // A character can be out on one episode at a time.
  for (const auto& [otherId, other] : player.episodes) require(other.character != character, kLocked);
  pay(turn, currency(kAether, row.start_aether));
  player.episodes[id] = {character, turn.now, turn.now + std::chrono::seconds(row.time_limit)};
}

void endEpisode(Turn& turn, int id, int quickFinish) {
  const auto& row = known(rowByIdx(turn.book.episodes, id));
  require(quickFinish <= 1, kInvalid);
  // The entry is gone from here on, so a second request for it finds nothing to end.
  const auto episode = turn.player.episodes.extract(id);
  require(!episode.empty(), kAlreadyDone);
  turn.companion = episode.mapped().character;

  if (const int secondsLeft = secondsUntil(turn, episode.mapped().end); secondsLeft > kGraceSeconds) {
    if (!quickFinish) return;  // Given up.
    pay(turn, currency(kTher, quickFinishPrice(turn.book, secondsLeft)));
  }
  // The card's level counts as it is now, not as it was at the start.
  award(turn, starter::episodeReward(row.card_no, valueAt(turn.player.cards, row.card_no).level));
  earnEventPoint(turn);
}

}  // namespace server
