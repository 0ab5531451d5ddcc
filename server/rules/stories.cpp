/*
 * Opens and finishes stories and leads keywords from purchase to reward. Each step checks the
 * state it starts from, so that a repeated request is refused. Both are paid for with the same
 * three memory cards, and stories may cost ther as well. A story that has been read can in turn
 * open later stories and album entries.
 */
#include "server/rules/rules.h"

namespace server {
namespace {

constexpr int kMemoryCards[] = {4021, 4022, 4023};

/// The column of an amount, not the `symbol` beside it, says which card it is: so the client shows it.
void payMemoryCards(Turn& turn, const auto& row) {
  pay(turn, card(kMemoryCards[0], row.symbol1_amt));
  pay(turn, card(kMemoryCards[1], row.symbol2_amt));
  pay(turn, card(kMemoryCards[2], row.symbol3_amt));
}

// A story tied to the battle under way may be finished without being opened. Reporting the battle
// clears it from the player, so the story has to come first.
bool opensCurrentBattle(const Turn& turn, int story) {
  return firstMatch(turn.book.battleStories,
                    [&](auto& row) { return row.level == turn.player.battle.level && row.story == story; });
}

const KeywordRow& advanceKeyword(Turn& turn, int id, KeywordState from, KeywordState to) {
  const KeywordRow& keyword = known(rowByIdx(turn.book.keywords, id));
  const KeywordState state = keywordState(turn.player, keyword);
  // Relies on the order of KeywordState: buying a locked keyword is refused as locked, buying a
  // paid one as already done.
  require(state == from, state < from ? kLocked : kAlreadyDone);
  turn.player.keywords[id] = to;
  turn.subject = id;
  return keyword;
}

}  // namespace

// The client always offers 0 ther; the price is the table's.
void unlockStory(Turn& turn, int number, int /*offeredTher*/) {
  Player& player = turn.player;
  const auto& story = known(rowByIdx(turn.book.stories, number));
  // The story must be in this second table as well to be unlocked here.
  turn.subject = known(rowByIdx(turn.book.listedStories, number)).idx;
  require(player.stories[number] == StoryState::Locked, kAlreadyDone);
  require(player.user.level >= story.level, kLocked);
  require(amityLevel(player, story.character1) >= story.cha1_lv, kLocked);
  // Names a story that must have been read before; 0 means none.
  require(story.story1_idx == 0 || valueAt(player.stories, story.story1_idx) == StoryState::Read, kLocked);
  payMemoryCards(turn, story);
  pay(turn, currency(kTher, story.ther));
  player.stories[number] = StoryState::Open;
}

void finishStory(Turn& turn, int number) {
  StoryState& state = turn.player.stories[known(rowByIdx(turn.book.stories, number)).idx];
  require(state != StoryState::Read, kAlreadyDone);
  require(state == StoryState::Open || opensCurrentBattle(turn, number), kLocked);
  state = StoryState::Read;
  award(turn, number);  // A story's reward bears its number.
}

KeywordState keywordState(const Player& player, const KeywordRow& keyword) {
  // Only paid and rewarded keywords are stored. The earlier states follow from amity, so a keyword
  // comes up for sale by itself once the level is reached.
  if (player.keywords.contains(keyword.idx)) return player.keywords.at(keyword.idx);
  return amityLevel(player, keyword.character_idx) < keyword.level ? KeywordState::Locked
                                                                   : KeywordState::Unpaid;
}

void listKeywords(Turn& turn, int characterOrAll) {
  // For 0, which asks for all characters, the subject stays as it was.
  if (characterOrAll != 0) turn.subject = homeCharacter(turn.book, characterOrAll).idx;
}

void buyKeyword(Turn& turn, int id) {
  // The argument is evaluated first, so the state is checked before cards are paid.
  payMemoryCards(turn, advanceKeyword(turn, id, KeywordState::Unpaid, KeywordState::Paid));
}

void finishKeywordTalk(Turn& turn, int id) {
  const KeywordRow& keyword = advanceKeyword(turn, id, KeywordState::Paid, KeywordState::Rewarded);
  // Set before the award, so that amity for character 0 goes to the keyword's character.
  turn.companion = keyword.character_idx;
  award(turn, keyword.reward_id);
}

}  // namespace server
