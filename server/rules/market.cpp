#include "server/rules/rules.h"

namespace server {
namespace {

/// `TB_GOODS.price_type` of what is paid in gold; the rest costs ther.
constexpr int kPricedInGold = 2;

void useTimedDraw(Turn& turn, int count) {
  require(count == 1, kInvalid);
  require(turn.now >= turn.player.timedDrawOpens, kLocked);
  turn.player.timedDrawOpens = turn.now + starter::kTimedDrawInterval;
}

}  // namespace

void buyGoods(Turn& turn, int id, int count) {
  const GoodsRow& goods = known(rowByIdx(turn.book.goods, id));
  require(goods.kind != kEventGoods && 1 <= count && count <= starter::kMaxPurchaseCount, kInvalid);
  if (id == starter::kTimedDrawGoods) useTimedDraw(turn, count);
  pay(turn, currency(goods.price_type == kPricedInGold ? kGold : kTher, goods.price_amt * count));
  for (int i = 0; i < count; ++i) award(turn, goods.refer_idx);
  if (goods.kind != kItemGoods) turn.player.mp += starter::kJewelsPerDraw * count;
}

// The protocol has a shelf of goods for one player alone. Nothing is ever put on it.
void buyPersonalGoods(Turn&, int /*id*/, int /*slot*/) { throw Refusal{kInvalid}; }

void buyScout(Turn& turn, int id) {
  const auto& scout = known(firstMatch(turn.book.scouts, [&](auto& row) { return row.scouttable == id; }));
  require(turn.player.mp >= scout.value, kCannotPay);
  turn.player.mp -= scout.value;
  award(turn, starter::scoutReward(id));
}

}  // namespace server
