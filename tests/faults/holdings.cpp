/*
 * Puts the client's record and the server's account into the same flat map of names to numbers, so
 * that the two can be compared entry by entry. Both overloads of holdingsOf fill a Ledger, which
 * alone builds the names. What one side leaves out counts as 0 for the comparison, so the sides
 * need not list the same entries.
 */
#include "faults/holdings.h"

#include <fmt/format.h>

namespace test {
namespace {

/// Both sides name their entries through this.
struct Ledger {
  void status(int level, int experience, int gold, int ther, int jewels, int tickets) {
    // Unlike the other entries, these are inserted and would not replace existing ones; both
    // callers write them first, into an empty map.
    entries.insert({{"level", level},
                    {"experience", experience},
                    {"gold", gold},
                    {"ther", ther},
                    {"jewels", jewels},
                    {"skip tickets", tickets}});
  }
  void card(int id, int count, int level) { note("card count", id, count), note("card level", id, level); }
  void amity(int id, int level, int points) { note("amity level", id, level), note("amity", id, points); }
  void costume(int id, bool worn) { note("costume worn", id, worn); }
  void story(int id, int state) { note("story", id, state); }
  void area(int id, bool open) { note("area open", id, open); }
  void stage(int level, bool cleared) { note("level cleared", level, cleared); }
  void favourite(int slot) { entries["favourite"] = slot; }

  // A later note replaces an earlier one of the same name, which the server's amity relies on.
  // Card 5001 at level 2 becomes "card level 5001" = 2.
  void note(std::string_view what, int id, int value) { entries[fmt::format("{} {}", what, id)] = value; }

  Holdings entries;
};

}  // namespace

Holdings holdingsOf(const game::UserData& record) {
  const game::UserData_UserData& own = record.userData_UserData;
  Ledger ledger;
  ledger.status(own.UserLevel, own.Userexp, own.Gold, own.thir, own.mp, own.SkipCoupon);
  ledger.favourite(own.Favorites_character_Number);
  for (int id : record.userData_Card.Cardidx)
    ledger.card(id, record.Get_CardCount(id), record.Get_CardLevel(id));
  for (const auto& each : game::kHomeCharacters) {
    ledger.amity(each.id, record.Get_CharLevel(each.id), record.getCharExp(each.id));
  }
  for (const auto& slot : record.List_UserData_Costume) {
    // idx and slotEquip run in parallel: the flag at i belongs to the costume at i.
    for (std::size_t i = 0; i < slot.idx.size(); ++i) ledger.costume(slot.idx[i], slot.slotEquip[i]);
  }
  for (const auto& story : record.user_story_array) ledger.story(story.storyidx, story.openflag);
  // Areas and levels are numbered from 1, so the size itself is the last number. Closed ones are
  // entered as 0, which matches their absence on the server's side.
  for (int area = 1; area <= std::ssize(own.missionChapOpen); ++area) {
    ledger.area(area, record.getBattleChapOpen(area));
  }
  for (int level = 1; level <= std::ssize(own.missionChapLevelOpen); ++level) {
    ledger.stage(level, record.getBattleChapLevelOpen(level));
  }
  return ledger.entries;
}

Holdings holdingsOf(const server::Player& account) {
  Ledger ledger;
  ledger.status(account.user.level, account.user.points, account.gold, account.ther, account.mp,
                account.skipTickets);
  // A favourite without a slot counts as slot 0.
  ledger.favourite(game::slotOfCharacter(account.favourite).value_or(0));
  for (const auto& [id, card] : account.cards) ledger.card(id, card.count, card.level);
  // A character without an amity entry stands at level 1 with 0 points. Left out, its level would
  // read as 0. The account's own entries must come after this, to overwrite the defaults.
  for (const auto& each : game::kHomeCharacters) ledger.amity(each.id, 1, 0);
  for (const auto& [id, amity] : account.amity) ledger.amity(id, amity.level, amity.points);
  for (const auto& [id, costume] : account.costumes) ledger.costume(id, costume.worn);
  for (const auto& [id, state] : account.stories) ledger.story(id, static_cast<int>(state));
  for (int area : account.openAreas) ledger.area(area, true);
  for (int level : account.clearedLevels) ledger.stage(level, true);
  return ledger.entries;
}

bool changesAheadOfTheReply(std::string_view entry) {
  // The prefixes cover every id, as in "costume worn 100711". They have to match the names that
  // Ledger gives, or the entries are no longer excused after a bare yes.
  return entry.starts_with("costume worn") || entry.starts_with("level cleared");
}

}  // namespace test
