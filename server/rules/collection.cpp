/*
 * Raises card levels, changes costumes and tells which album entries are open or seen. Requests
 * that name a card or costume pass one ownership check, which also makes that number the subject
 * of the turn. Album states are worked out afresh from cards and stories on each call; only the
 * seeing of an entry is stored.
 */
#include "server/rules/rules.h"

namespace server {
namespace {

/// The values of `TB_CARD_LIST.kind` that have levels.
enum CardKind : int { kEpisodeCard = 0, kBattleCard = 3 };

struct LevelUpTerms {
  int copies;
  int gold;
  int reward;
};

// Costs are looked up by the level the card has now: going from 3 to 4 reads the row of level 3.
// Episode cards share their costs by rarity, while battle cards have rows of their own.
LevelUpTerms levelUpTerms(const Rulebook& book, int number, int level) {
  const auto& card = known(rowByIdx(book.cards, number));
  require(level < card.level_max, kAlreadyDone);
  if (card.kind == kEpisodeCard) {
    const auto& cost = known(firstMatch(
        book.episodeCardCosts, [&](auto& row) { return row.rarity == card.rarity && row.level == level; }));
    return {cost.card, cost.gold, cost.reward_id};
  }
  require(card.kind == kBattleCard, kInvalid);
  const auto& cost = known(
      firstMatch(book.battleCardCosts, [&](auto& row) { return row.card == number && row.level == level; }));
  return {cost.card_count, cost.gold, cost.reward_id};
}

// The reference leads into the player's own map, so a change made through it is a change to the
// player.
template <class Thing>
Thing& owned(Turn& turn, std::map<int, Thing>& things, int number) {
  require(things.contains(number), kInvalid);
  turn.subject = number;
  return things.at(number);
}

}  // namespace

// A player holds one record of each card, so the card's number also serves as the record's id.
void levelUpCard(Turn& turn, int ownedId, int number) {
  require(ownedId == number, kInvalid);
  Card& held = owned(turn, turn.player.cards, number);
  const LevelUpTerms terms = levelUpTerms(turn.book, number, held.level);
  // The copies come out of the count in the same record that `held` refers to. The reference stays
  // good, because a std::map does not move its elements.
  pay(turn, card(number, terms.copies));
  pay(turn, currency(kGold, terms.gold));
  ++held.level;
  award(turn, terms.reward);
}

void viewCard(Turn& turn, int number) { owned(turn, turn.player.cards, number); }

void viewCostume(Turn& turn, int number) { owned(turn, turn.player.costumes, number); }

void wearCostume(Turn& turn, int number) {
  Costume& chosen = owned(turn, turn.player.costumes, number);
  const auto& design = known(rowByIdx(turn.book.costumes, number));
  // Takes off all costumes of the same character and kind, the chosen one included, so that one
  // must be marked as worn after the loop. Owned costumes without a table row are passed over.
  for (auto& [otherNumber, other] : turn.player.costumes) {
    const auto* rival = rowByIdx(turn.book.costumes, otherNumber);
    if (rival && rival->character_idx == design.character_idx && rival->kind == design.kind)
      other.worn = false;
  }
  chosen.worn = true;
}

void takeOffCostume(Turn& turn, int number) { owned(turn, turn.player.costumes, number).worn = false; }

AlbumState albumState(const Player& player, const AlbumRow& entry) {
  // Either is enough: the card at the needed level, or the story read.
  const bool byCard =
      player.cards.contains(entry.card_idx) && player.cards.at(entry.card_idx).level >= entry.card_level;
  const bool byStory = valueAt(player.stories, entry.story_idx) == StoryState::Read;
  if (!byCard && !byStory) return AlbumState::Locked;
  return player.seenAlbumEntries.contains(entry.idx) ? AlbumState::Seen : AlbumState::New;
}

// The client reports every tap, on locked entries too.
void viewAlbumEntry(Turn& turn, int id) {
  // Only a new entry is recorded, so a tap on a locked one does not cost it its later state of
  // New.
  if (albumState(turn.player, known(rowByIdx(turn.book.album, id))) == AlbumState::New) {
    turn.player.seenAlbumEntries.insert(id);
  }
}

}  // namespace server
