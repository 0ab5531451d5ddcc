/*
 * Writes the reply members for shops, draws, mail, login boards and the event. Rewards are mostly
 * shown by id: `shownItem` resolves the id to one item, and `boardDays` does so for each day of a
 * board. What the turn really granted comes from `turn.outcome.rewards` instead. Countdowns go
 * through `secondsUntil`, and the draw and the boards are left out or sent as empty arrays when
 * nothing is running.
 */
#include <fmt/chrono.h>

#include <numeric>

#include "server/replies/replies.h"

namespace server::reply {
namespace {

/// What the names of a mail's three attachments end in.
constexpr const char* kAttachmentSuffixes[] = {"", "1", "2"};

/// The item that stands for a reward in a list.
Item shownItem(const Turn& turn, int rewardId) {
  // A record has room for one item, so a reward of several shows its first. An empty reward gives
  // a default `Item`, because `front` on an empty vector is undefined.
  const Items items = fixedItems(turn.book, rewardId);
  return items.empty() ? Item{} : items.front();
}

// Days count from 1, and `rewardOf` gets that same number: 3 days give records 1, 2 and 3. `days`
// must not be negative, since it becomes the size of a vector.
Json boardDays(const Turn& turn, int days, int (*rewardOf)(int day)) {
  std::vector<int> numbers(days);
  std::iota(numbers.begin(), numbers.end(), 1);
  return list(numbers, [&](int day) {
    const Item item = shownItem(turn, rewardOf(day));
    return Json{{"number", day}, {"type", item.type}, {"id", item.id}, {"value", item.amount}};
  });
}

Json letter(const Turn& turn, int id, const Mail& mail) {
  Json record{{"idx", id},
              {"mailstate", mail.read ? 1 : 0},
              {"category", 0},
              {"sender", mail.sender},
              {"title", mail.title},
              {"description", mail.body},
              {"remaintime", secondsUntil(turn, mail.expires)},
              {"consumerright", mail.expires == Time{} ? 1 : 0}};
  // All three slots are written, whatever the mail holds. `slot` moves on only while gifts remain,
  // so with one gift `item_type` is filled and `item_type1` and `item_type2` come from an empty
  // `Item`. A fourth gift would not be shown. The suffix is a `std::string` so that `+` joins it
  // to the literal.
  for (std::size_t slot = 0; const std::string suffix : kAttachmentSuffixes) {
    const Item gift = slot < mail.gifts.size() ? mail.gifts[slot++] : Item{};
    record.update(
        {{"item_type" + suffix, gift.type}, {"item_id" + suffix, gift.id}, {"value" + suffix, gift.amount}});
  }
  return record;
}

}  // namespace

Json timedDraw(const Turn& turn) {
  const int secondsLeft = secondsUntil(turn, turn.player.timedDrawOpens);
  if (secondsLeft == 0) return none(turn);
  // Both remaining times come from the one value read above, so they agree: 3725 seconds are sent
  // as 01:02:05 and as 3725.
  return Json::array({{{"idx", 1},
                       {"goods_idx", starter::kTimedDrawGoods},
                       {"gotchastate", 1},
                       {"remaintime", fmt::format("{:%T}", std::chrono::seconds(secondsLeft))},
                       {"remaintime_seconds", secondsLeft}}});
}

Json scouts(const Turn& turn) {
  return list(turn.book.scouts, [&](const auto& row) {
    const Item item = shownItem(turn, starter::scoutReward(row.scouttable));
    return Json{{"idx", row.scouttable},
                {"mileage_point", row.value},
                {"item_type", item.type},
                {"item_id", item.id},
                {"value", item.amount}};
  });
}

Json jewels(const Turn& turn) { return turn.player.mp; }

Json mailbox(const Turn& turn) {
  return list(turn.player.mail, [&](const auto& entry) { return letter(turn, entry.first, entry.second); });
}

Json openedMail(const Turn& turn) {
  if (turn.subject == 0) return none(turn);
  return Json::array({{{"mailidx", turn.subject}, {"mailstate", 1}}});
}

// The same items as in `rewards`, but under the shorter names `type` and `id`.
Json couponGifts(const Turn& turn) {
  return list(turn.outcome.rewards, [](const Item& item) {
    return Json{{"type", item.type}, {"id", item.id}, {"value", item.amount}};
  });
}

Json dailySheet(const Turn& turn) {
  const BoardState board = dailyBoard(turn);
  return {{"daily_reward", boardDays(turn, starter::kDailyBoardDays, starter::dailyReward)},
          {"last_reward_number", board.stamps},
          {"can_reward", board.due}};
}

Json dailyStamps(const Turn& turn) { return dailyBoard(turn).stamps; }

Json specialDailySheet(const Turn& turn) {
  // Both arrays exist from the start, so the reply keeps its shape when no special board is
  // running.
  Json sheet{{"dailys", none(turn)}, {"user_dailys", none(turn)}};
  if (const SpecialDailyRow* event = runningSpecialDaily(turn)) {
    const BoardState board = specialBoard(turn, *event);
    sheet["dailys"].push_back({{"idx", event->event_no},
                               {"rotation", event->rote},
                               {"reward", boardDays(turn, event->rote, starter::specialDailyReward)}});
    sheet["user_dailys"].push_back(
        {{"idx", event->event_no}, {"number", board.stamps}, {"today", board.due}});
  }
  return sheet;
}

Json eventShop(const Turn& turn) {
  const int event = runningEvent(turn);
  const auto goods = [&](const GoodsRow* row) {
    const Item item = shownItem(turn, row->refer_idx);
    return Json{{"idx", row->idx},    {"event_idx", event},      {"item_type", item.type},
                {"item_id", item.id}, {"item_amt", item.amount}, {"eventpoint", row->eventpoint},
                {"trade_amt", 1}};
  };
  // Event number 0 means that none is running, and the list of events is then empty.
  return {{"special_list",
           event ? Json::array({{{"idx", event}, {"name", starter::kEventPointName}}}) : none(turn)},
          {"special_event", list(eventGoods(turn), goods)}};
}

Json eventProgress(const Turn& turn) {
  const int event = runningEvent(turn);
  // Goods are taken in list order, so a count is enough to tell which are gone: with 2 taken, the
  // first two records get 1 and the rest 0. The lambda holds `position` by reference, so it keeps
  // counting in the copy that `list` makes. This relies on `list` visiting each row once, in
  // order.
  int position = 0;
  const auto goods = [&](const GoodsRow* row) {
    return Json{{"eventidx", event},
                {"goodsidx", row->idx},
                {"buycount", position++ < turn.player.eventGoodsTaken ? 1 : 0}};
  };
  return {{"usereventpoint", Json::array({{{"eventidx", event}, {"eventpoint", turn.player.eventPoints}}})},
          {"usereventgoods", list(eventGoods(turn), goods)}};
}

}  // namespace server::reply
