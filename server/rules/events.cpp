/*
 * Runs two stamp boards and the point event. Both boards share one stamping routine and differ in
 * when they start over; the state worked out for showing a board is also the one that stamping
 * obeys. Event points are earned through other rules while an event runs, and they open its goods
 * in a fixed order.
 */
#include "core/data/tables/date_time.h"
#include "server/rules/rules.h"

namespace server {
namespace {

using std::chrono::days;

// Compares calendar days, not spans of 24 hours: after a stamp at 23:59 the next is due at 00:00.
// A stamp dated later than now also counts as today's.
bool stampedToday(const Turn& turn, const StampBoard& board) {
  return floor<days>(board.lastStamp) >= floor<days>(turn.now);
}

// The year is kept, so that January comes after the December before it.
std::chrono::year_month monthOf(Time time) {
  const std::chrono::year_month_day date(floor<days>(time));
  return date.year() / date.month();
}

/// Returns the day that was stamped. Its reward goes by mail, because the replies carry no status.
int stamp(Turn& turn, StampBoard& board, BoardState state) {
  require(state.due, kAlreadyDone);
  // The count in `state` is already 0 where a board starts over, so the stamp then becomes number
  // 1.
  board = {state.stamps + 1, turn.now};
  return board.stamps;
}

}  // namespace

// Each month has a fresh board.
BoardState dailyBoard(const Turn& turn) {
  const StampBoard& board = turn.player.daily;
  // Nine stamps from March read as 0 in April. The stored board changes only with the next stamp.
  const int stamps = monthOf(board.lastStamp) < monthOf(turn.now) ? 0 : board.stamps;
  return {stamps, !stampedToday(turn, board) && stamps < starter::kDailyBoardDays};
}

void stampDailyBoard(Turn& turn) {
  const int day = stamp(turn, turn.player.daily, dailyBoard(turn));
  // The reward is rolled now, so the mail holds settled items.
  sendMail(turn, starter::kDailyLetter, rollReward(turn, starter::dailyReward(day)));
}

const SpecialDailyRow* runningSpecialDaily(const Turn& turn) {
  return game::firstRunning(turn.book.specialDailies, turn.now);
}

// A full board starts over on the next day.
BoardState specialBoard(const Turn& turn, const SpecialDailyRow& event) {
  const StampBoard& board = turn.player.specialDaily;
  const bool due = !stampedToday(turn, board);
  // With a rote of 7, a full board still shows 7 on the day of its last stamp and 0 from the next
  // day on.
  return {due && board.stamps >= event.rote ? 0 : board.stamps, due};
}

void stampSpecialBoard(Turn& turn, int id) {
  const SpecialDailyRow& event = known(runningSpecialDaily(turn));
  require(id == event.event_no, kInvalid);
  const int day = stamp(turn, turn.player.specialDaily, specialBoard(turn, event));
  sendMail(turn, starter::kSpecialDailyLetter, rollReward(turn, starter::specialDailyReward(day)));
}

int runningEvent(const Turn& turn) {
  const auto* event = game::firstRunning(turn.book.events, turn.now);
  return event ? event->idx : 0;
}

std::vector<const GoodsRow*> eventGoods(const Turn& turn) {
  if (!runningEvent(turn)) return {};
  return allMatches(turn.book.goods, [](auto& row) { return row.kind == kEventGoods; });
}

void earnEventPoint(Turn& turn) {
  if (runningEvent(turn)) ++turn.player.eventPoints;
}

// An id of 0 is ruled out by itself, because it would match when no event runs.
void visitEvent(Turn& turn, int id) { require(id != 0 && id == runningEvent(turn), kInvalid); }

// Points are a distance travelled, not a purse: each goods lies so many points beyond the one before.
void takeEventGoods(Turn& turn, int event, int goods) {
  visitEvent(turn, event);
  Player& player = turn.player;
  // With goods at 10 and 20 points, the second needs 30 in all, and taking the first uses none of
  // them up. Comparing the position with the number taken keeps the goods in order.
  int position = 0;
  int distance = 0;
  for (const GoodsRow* row : eventGoods(turn)) {
    distance += row->eventpoint;
    if (row->idx == goods) {
      require(position >= player.eventGoodsTaken, kAlreadyDone);
      require(position == player.eventGoodsTaken, kLocked);
      require(player.eventPoints >= distance, kCannotPay);
      ++player.eventGoodsTaken;
      return award(turn, row->refer_idx);
    }
    ++position;
  }
  throw Refusal{kInvalid};
}

}  // namespace server
