/*
 * Opens areas and carries battles to victory, defeat or a skip. A battle spans two requests: the
 * start charges aether and stores level and character in the player, and the win or loss takes
 * that record out again to find the stage and the companion. Skipping does both halves in one
 * request and leaves a stored battle alone. Wins and skips share one payout, which also marks the
 * level as cleared and so puts the next one in reach.
 */
#include <utility>

#include "server/rules/rules.h"

namespace server {
namespace {

using StageRow = game::TB_STAT_BATTLEC::Array;

const auto& areaRow(const Rulebook& book, int area) {
  return known(firstMatch(book.areas, [&](auto& row) { return row.stage == area; }));
}

/// Levels are numbered across all areas.
const StageRow& stageRow(const Rulebook& book, int level) {
  return known(firstMatch(book.stages, [&](auto& row) { return row.level == level; }));
}

// Level 1 has no predecessor. Level 8 needs level 7 in the cleared set, even where 7 lies in
// another area.
bool hasReached(const Player& player, int level) {
  return level == 1 || player.clearedLevels.contains(level - 1);
}

// Character 0 means that the row asks for nobody.
void requireFriend(const Turn& turn, int character, int amity) {
  require(character == 0 || (hasJoined(turn, character) && amityLevel(turn.player, character) >= amity),
          kLocked);
}

/// Pays the aether for so many tries at a stage.
const StageRow& setOut(Turn& turn, int area, int level, int character, int tries) {
  const StageRow& stage = stageRow(turn.book, level);
  require(stage.stage == area, kInvalid);
  require(turn.player.openAreas.contains(area), kLocked);
  takeAlong(turn, character);
  // At 5 aether a try, 10 skips cost 50.
  pay(turn, currency(kAether, areaRow(turn.book, area).aether * tries));
  return stage;
}

/// Ends the battle under way, so that it is reported only once.
const StageRow& comeBack(Turn& turn) {
  const Battle battle = std::exchange(turn.player.battle, {});
  // Level 0 marks that no battle is under way.
  require(battle.level != 0, kAlreadyDone);
  // The report does not name the fighter, yet amity in the reward may be meant for them.
  turn.companion = battle.character;
  return stageRow(turn.book, battle.level);
}

void clear(Turn& turn, const StageRow& stage) {
  turn.player.clearedLevels.insert(stage.level);
  ++turn.player.areaClears[stage.stage];
  award(turn, stage.reward);
  earnEventPoint(turn);
}

}  // namespace

void openArea(Turn& turn, int area) {
  const auto& row = areaRow(turn.book, area);
  require(!turn.player.openAreas.contains(area), kAlreadyDone);
  // A condition of 0 waives lv_min, which is a battle level and not the user's: 11 needs level 10
  // cleared.
  require(row.condition == 0 || hasReached(turn.player, row.lv_min), kLocked);
  requireFriend(turn, row.character1, row.character1_lv);
  requireFriend(turn, row.character2, row.character2_lv);
  pay(turn, {ItemType{row.item_type}, row.item_id, row.value});
  turn.player.openAreas.insert(area);
  turn.subject = area;
}

// A battle that was never reported, as when the game was closed in it, is forfeited.
void startBattle(Turn& turn, int area, int level, int character) {
  setOut(turn, area, level, character, 1);
  require(hasReached(turn.player, level), kLocked);
  turn.player.battle = {level, character};
}

void winBattle(Turn& turn) { clear(turn, comeBack(turn)); }

void loseBattle(Turn& turn) {
  comeBack(turn);
  award(turn, starter::kDefeatReward);
}

void skipBattles(Turn& turn, int area, int level, int character, int count) {
  require(1 <= count && count <= starter::kMaxSkips, kInvalid);
  const StageRow& stage = setOut(turn, area, level, character, count);
  require(turn.player.clearedLevels.contains(level), kLocked);
  pay(turn, currency(kSkipTicket, count));
  // Each round rolls its own reward and earns its own event point.
  for (int i = 0; i < count; ++i) clear(turn, stage);
}

}  // namespace server
