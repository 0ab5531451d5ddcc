#include "server/rules/rules.h"

namespace server {
namespace {

using BubbleRow = game::TB_FLOATINGC::Array;

/// A last-second hit is reported only after the client's closing fade, and perhaps after retries.
constexpr std::chrono::seconds kInvasionGrace{30};

}  // namespace

// One bubble for each interval that has passed, as far as there are free slots.
void floatBubbles(Turn& turn) {
  Player& player = turn.player;
  const auto rows = allMatches(turn.book.bubbles, [](auto& row) { return row.rate > 0; });
  for (int slot = 1; slot <= starter::kBubbleSlots && player.nextBubble <= turn.now && !rows.empty();
       ++slot) {
    if (player.bubbles.contains(slot)) continue;
    const BubbleRow& row = *drawRow(turn, rows, &BubbleRow::rate);
    std::uniform_int_distribution amount(row.value_min, std::max(row.value_min, row.value_max));
    player.bubbles[slot] = {row.idx, amount(turn.random)};
    player.nextBubble += starter::kBubbleInterval;
  }
  // Time spent with every slot taken is not saved up.
  if (player.nextBubble <= turn.now) player.nextBubble = turn.now + starter::kBubbleInterval;
}

void popBubble(Turn& turn, int slot) {
  const auto bubble = turn.player.bubbles.extract(slot);
  require(!bubble.empty(), kInvalid);
  const BubbleRow& row = known(rowByIdx(turn.book.bubbles, bubble.mapped().row));
  turn.subject = slot;
  turn.outcome.rewards = {{ItemType{row.item_type}, row.item_id, bubble.mapped().amount}};
  give(turn, turn.outcome.rewards);
}

const InvaderRow* invader(const Turn& turn) {
  return firstMatch(turn.book.invaders, [&](auto& row) { return row.userlevel == turn.player.user.level; });
}

// An invasion begins only when the lobby asks, so none is missed while the player is away.
void watchForInvasion(Turn& turn) {
  if (!invader(turn) || turn.now < turn.player.nextInvasion) return;
  turn.player.invasionEnds = turn.now + starter::kInvasionLength;
  turn.player.nextInvasion = turn.now + starter::kInvasionInterval;
}

void repelInvasion(Turn& turn) {
  require(turn.now <= turn.player.invasionEnds + kInvasionGrace, kAlreadyDone);
  turn.player.invasionEnds = {};
  turn.companion = turn.player.favourite;
  award(turn, known(invader(turn)).reward);
  earnEventPoint(turn);
}

}  // namespace server
