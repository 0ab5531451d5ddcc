/*
 * Writes the reply members for the clock, the account, the user's status, level-ups and
 * characters, and the small writers `none` and `subject` that other replies share. Some return an
 * array, some a single object and `subject` a bare number. `clock`, `identity` and `levelUps`
 * return objects whose members are meant to stand directly in the reply, so the route table lists
 * them without a name.
 */
#include <algorithm>

#include "server/replies/replies.h"

namespace server::reply {
namespace {

using std::chrono::days;

// Indexed by `weekdayCode`, so Sunday has to stay first.
constexpr const char* kWeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

// Gives 0 for Sunday up to 6 for Saturday. The time is cut down to its day first, because a
// weekday is made from whole days.
unsigned weekdayCode(Time time) { return std::chrono::weekday(floor<days>(time)).c_encoding(); }

Json itemList(const Items& items) {
  return list(items, [](const Item& item) {
    return Json{{"itemtype", item.type}, {"itemid", item.id}, {"value", item.amount}};
  });
}

Json character(const Turn& turn, int id) {
  // Amity is read whether or not the character has joined; only `openflag` tells the two apart.
  const Progress amity = valueAt(turn.player.amity, id);
  return {{"idx", id},
          {"character_id", id},
          {"openflag", hasJoined(turn, id) ? 1 : 0},
          {"amity_lv", amity.level},
          {"amity_amt", amity.points},
          {"favor", id == turn.player.favourite ? 1 : 0},
          {"symbol1_amt", 0},
          {"symbol2_amt", 0},
          {"symbol3_amt", 0},
          {"symbol4_amt", 0}};
}

}  // namespace

// Takes a turn it does not use, so that it fits the route table like any other writer.
Json none(const Turn&) { return Json::array(); }

Json subject(const Turn& turn) { return turn.subject; }

Json clock(const Turn& turn) {
  // Rounding down to the day splits the time into a date and a rest from 0 to just under 24 hours.
  const auto midnight = floor<days>(turn.now);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss time(turn.now - midnight);
  return {{"year", static_cast<int>(date.year())},    {"month", static_cast<unsigned>(date.month())},
          {"day", static_cast<unsigned>(date.day())}, {"hour", time.hours().count()},
          {"minute", time.minutes().count()},         {"second", time.seconds().count()},
          {"weekday_code", weekdayCode(turn.now)},    {"weekday_name", kWeekdayNames[weekdayCode(turn.now)]}};
}

Json stars(const Turn& turn) {
  // The star changes with the weekday, so it lasts until the next midnight: at 23:59:00 there are
  // 60 seconds left.
  const Time tomorrow = floor<days>(turn.now) + days(1);
  return Json::array({{{"star", weekdayCode(turn.now)}, {"remainTime", secondsUntil(turn, tomorrow)}}});
}

Json status(const Turn& turn) {
  const Player& player = turn.player;
  // At or above the maximum no further step is awaited, so the remaining time is sent as 0. Below
  // it, the time runs to one step after `aetherStepStart`.
  const bool full = player.aether >= maxAether(player);
  return {{"name", player.name},
          {"ther", player.ther},
          {"gold", player.gold},
          {"mp", player.mp},
          {"exp", player.user.points},
          {"level", player.user.level},
          {"skip", player.skipTickets},
          {"curaether", player.aether},
          {"maxaether", maxAether(player)},
          {"aetherRemainTime", full ? 0 : secondsUntil(turn, player.aetherStepStart + starter::kAetherStep)},
          {"aetherRegentTime", starter::kAetherStep.count()},
          {"aetherRegentAmt", starter::kAetherPerStep}};
}

// An account id of 0 means that there is no account yet, and the array is empty.
Json statusList(const Turn& turn) { return turn.account.id ? Json::array({status(turn)}) : none(turn); }

Json identity(const Turn& turn) {
  const Account& account = turn.account;
  return {{"unique_uuid", account.uniqueId},
          {"device_uuid", account.deviceId},
          {"user_id", std::to_string(account.id)}};
}

Json signIns(const Turn& turn) {
  return list(turn.store.links(turn.account), [&](const Link& link) {
    return Json{{"snstype", link.service}, {"snsid", turn.account.id}};
  });
}

Json rewards(const Turn& turn) { return itemList(turn.outcome.rewards); }

// Several user levels make one record: the client shows all their rewards with each record it gets.
Json levelUps(const Turn& turn) {
  const Outcome& outcome = turn.outcome;
  const int after = turn.player.user.level;
  // Rebuilds the level before the turn. At level 12 with 2 gained, `before` is 10, and the
  // characters with an open level of 11 or 12 are listed. Level 10 is left out because it was
  // reached earlier. With nothing gained the range is empty.
  const int before = after - outcome.userLevelsGained;
  const auto joined = allMatches(
      turn.book.characters, [&](auto& row) { return before < row.open_level && row.open_level <= after; });
  return {
      {"userlevelup",
       before < after ? Json::array({{{"changelevel", after}, {"curlevel", before}}}) : none(turn)},
      {"rewarduserlevelup", itemList(outcome.userLevelRewards)},
      {"usercharacteropen", list(joined,
                                 [](auto* row) {
                                   return Json{{"characterid", row->idx}, {"openflag", 1}};
                                 })},
      {"rewardcharacterlevelup", list(outcome.amityLevelUps, [](const AmityLevelUp& up) {
         return Json{{"character_idx", up.character}, {"level", up.level}, {"reward", itemList(up.rewards)}};
       })}};
}

Json characters(const Turn& turn) {
  auto rows = homeCharacters(turn.book);
  // Stable, so the characters behind the favourite keep the table's order.
  std::stable_partition(rows.begin(), rows.end(),
                        [&](auto* row) { return row->idx == turn.player.favourite; });
  return list(rows, [&](auto* row) { return character(turn, row->idx); });
}

Json companion(const Turn& turn) {
  // A companion of 0 means that the turn named none, and the favourite takes the place.
  return character(turn, turn.companion ? turn.companion : turn.player.favourite);
}

Json companionList(const Turn& turn) { return Json::array({companion(turn)}); }

}  // namespace server::reply
