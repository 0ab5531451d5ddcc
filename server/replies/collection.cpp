/*
 * Turns the rule tables and the player's holdings into the JSON arrays that replies carry for the
 * collection. Cards and costumes walk what the player owns. The other writers start from table
 * rows, so which entries they list does not depend on the player, only the state shown with them.
 * Several also use `turn.subject` to filter or order the entries, so the route's rule has to run
 * first.
 */
#include <algorithm>

#include "server/replies/replies.h"

namespace server::reply {
namespace {

// The bought and the rewarded keyword replies differ only in the name of the id, so both pass it
// in here. The result is an array, and it is empty when no row has the subject's number.
Json subjectKeyword(const Turn& turn, const char* idMember) {
  const auto rows = allMatches(turn.book.keywords, [&](auto& row) { return row.idx == turn.subject; });
  return list(rows, [&](auto* row) {
    return Json{{idMember, row->idx}, {"openflag", keywordState(turn.player, *row)}};
  });
}

}  // namespace

Json cards(const Turn& turn) {
  return list(turn.player.cards, [](const auto& entry) {
    const auto& [number, card] = entry;
    return Json{{"idx", number},
                {"cardidx", number},
                {"cardcount", card.count},
                {"cardlevel", card.level},
                {"newcard", 0}};
  });
}

Json cardsAfterKeyword(const Turn& turn) {
  return list(turn.player.cards, [](const auto& entry) {
    const auto& [number, card] = entry;
    return Json{
        {"idx", number}, {"card_idx", number}, {"card_count", card.count}, {"card_level", card.level}};
  });
}

Json costumes(const Turn& turn) {
  std::vector<std::pair<int, Costume>> owned(turn.player.costumes.begin(), turn.player.costumes.end());
  // Partitions a copy, since the turn is const. Stable, so the others keep their order: 3, 5, 8
  // with subject 5 becomes 3, 8, 5. A subject that is not owned changes nothing.
  std::stable_partition(owned.begin(), owned.end(),
                        [&](const auto& entry) { return entry.first != turn.subject; });
  return list(owned, [](const auto& entry) {
    const auto& [number, costume] = entry;
    return Json{{"idx", number},
                {"costumeidx", number},
                {"amount", costume.amount},
                {"equipstate", costume.worn ? 1 : 0},
                {"newcostume", 0}};
  });
}

Json album(const Turn& turn) {
  return list(turn.book.album, [&](const AlbumRow& row) {
    return Json{{"idx", row.idx}, {"albumidx", row.idx}, {"openflag", albumState(turn.player, row)}};
  });
}

Json stories(const Turn& turn) {
  return list(turn.book.stories, [&](const auto& row) {
    return Json{{"idx", row.idx}, {"storyidx", row.idx}, {"openflag", valueAt(turn.player.stories, row.idx)}};
  });
}

Json unlockedStory(const Turn& turn) {
  const auto rows = allMatches(turn.book.stories, [&](auto& row) { return row.idx == turn.subject; });
  return list(rows, [&](auto* row) {
    return Json{{"storyidx", row->idx},
                {"openflag", StoryState::Open},
                {"ther", turn.player.ther},
                {"usether", row->ther}};
  });
}

Json keywords(const Turn& turn) {
  // Subject 0 selects the keywords of all characters, any other number those of that character.
  const auto rows = allMatches(
      turn.book.keywords, [&](auto& row) { return turn.subject == 0 || row.character_idx == turn.subject; });
  return list(rows, [&](auto* row) {
    return Json{{"idx", row->idx},
                {"characteridx", row->character_idx},
                {"keywordidx", row->idx},
                {"openflag", keywordState(turn.player, *row)}};
  });
}

Json boughtKeyword(const Turn& turn) { return subjectKeyword(turn, "keywordidx"); }

Json rewardedKeyword(const Turn& turn) { return subjectKeyword(turn, "keyworddatadx"); }

Json unpaidKeywordCounts(const Turn& turn) {
  return list(homeCharacters(turn.book), [&](auto* character) {
    // A character without unpaid keywords still gets a record, with a count of 0.
    const auto count = std::ranges::count_if(turn.book.keywords, [&](auto& row) {
      return row.character_idx == character->idx && keywordState(turn.player, row) == KeywordState::Unpaid;
    });
    return Json{{"characteridx", character->idx}, {"opencount", count}};
  });
}

}  // namespace server::reply
