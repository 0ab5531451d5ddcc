/*
 * Turns reward ids into items and moves items into and out of the player. A reward is first rolled
 * into a list, which can then be given, reported or mailed. Counted things end up in a field that
 * gifts and payments both reach the same way; experience, amity and stories follow their own
 * rules. Levels gained from a gift bring rewards of their own, so giving can lead back into
 * itself.
 */
#include <algorithm>

#include "server/rules/rules.h"

namespace server {
namespace {

using RewardRow = game::TB_REWARD_LISTC::Array;

/// `TB_REWARD_LIST.provide_type`
enum Provision : int { kAlways = 0, kByLot = 1 };

/// Far enough below the 32 bits of the wire that no gift can overflow them.
constexpr int kMaxHolding = 999'999'999;

std::vector<const RewardRow*> rewardRows(const Rulebook& book, int rewardId, Provision provision) {
  return allMatches(book.rewards,
                    [&](auto& row) { return row.reward_id == rewardId && row.provide_type == provision; });
}

Item itemOf(const RewardRow& row) { return {ItemType{row.item_type}, row.item_id, row.value}; }

/// The count that holds an item, made if the player has none yet. Only for what can be counted.
int& holding(Player& player, const Item& item) {
  if (item.type == ItemType::Card) return player.cards[item.id].count;
  // The amount starts at 0, so that the gift added by the caller makes up the whole count.
  if (item.type == ItemType::Costume)
    return player.costumes.try_emplace(item.id, Costume{.amount = 0}).first->second.amount;
  require(item.type == ItemType::Currency, kInvalid);
  switch (item.id) {
    case kAether: return player.aether;
    case kTher: return player.ther;
    case kGold: return player.gold;
    case kSkipTicket: return player.skipTickets;
    default: throw Refusal{kInvalid};
  }
}

void giveOne(Turn& turn, const Item& item) {
  if (item.type == ItemType::Currency && item.id == kExp) {
    gainExperience(turn, item.amount);
  } else if (item.type == ItemType::Amity) {
    gainAmity(turn, item.id, item.amount);
  } else if (item.type == ItemType::Story) {
    StoryState& state = turn.player.stories[item.id];
    // Relies on the order of StoryState: a story that is further on than Open keeps its state.
    state = std::max(state, StoryState::Open);
  } else {
    int& held = holding(turn.player, item);
    // Caps the gift before adding: with 999,999,990 held, a gift of 50 adds 9.
    held += std::min(item.amount, kMaxHolding - held);
  }
}

}  // namespace

Items fixedItems(const Rulebook& book, int rewardId) {
  Items items;
  for (const RewardRow* row : rewardRows(book, rewardId, kAlways)) items.push_back(itemOf(*row));
  return items;
}

Items rollReward(Turn& turn, int rewardId) {
  Items items = fixedItems(turn.book, rewardId);
  if (const auto* row = drawRow(turn, rewardRows(turn.book, rewardId, kByLot), &RewardRow::provide_rate)) {
    items.push_back(itemOf(*row));
  }
  for (Item& item : items) {
    // Amity for character 0 goes to the turn's companion, or to the favourite if there is none.
    // Settling it here puts the real character into reports and mails too.
    if (item.type == ItemType::Amity && item.id == 0)
      item.id = turn.companion ? turn.companion : turn.player.favourite;
  }
  return items;
}

void give(Turn& turn, const Items& items) {
  for (const Item& item : items) giveOne(turn, item);
}

void award(Turn& turn, int rewardId) {
  // One roll serves both the gift and the report, since a second could turn out differently.
  const Items items = rollReward(turn, rewardId);
  give(turn, items);
  turn.outcome.rewards.insert(turn.outcome.rewards.end(), items.begin(), items.end());
}

void pay(Turn& turn, const Item& price) {
  // Returning before the lookup lets a row with no price carry an item type that cannot be
  // counted.
  if (price.amount == 0) return;
  int& held = holding(turn.player, price);
  require(held >= price.amount, kCannotPay);
  held -= price.amount;
}

int maxAether(const Player& player) {
  return starter::kBaseMaxAether + starter::kMaxAetherPerLevel * player.user.level;
}

// Gifts may lift aether above the maximum; it then stays there.
void regenerateAether(Turn& turn) {
  Player& player = turn.player;
  player.aetherStepStart = std::min(player.aetherStepStart, turn.now);  // The clock may have been put back.
  const auto steps = (turn.now - player.aetherStepStart) / starter::kAetherStep;
  const int room = std::max(0, maxAether(player) - player.aether);
  // A long absence can make many steps, so the product is compared in 64 bits; `room` then keeps
  // the result within an int.
  const auto gained = std::min<std::int64_t>(steps * starter::kAetherPerStep, room);
  player.aether += static_cast<int>(gained);
  // At the maximum no time is saved up. Otherwise only whole steps are used: with steps of 5
  // minutes, 12 minutes give 2 steps and leave 2 minutes towards the next.
  player.aetherStepStart = gained == room ? turn.now : player.aetherStepStart + steps * starter::kAetherStep;
}

}  // namespace server
