/*
 * Checks purchases, random draws, mail, coupons, daily boards and event goods. Purses are set one
 * unit short and then to the exact price, so a wrong price fails on one side or the other. Time
 * passes only through advance and setTime, which lets cooldowns and day changes be tested to the
 * second. Daily and coupon rewards arrive as mail and are collected from there.
 */
#include "server/rulebook.h"
#include "server_fixture.h"

namespace server {
namespace {

using Market = ServerTest;
using Gifts = ServerTest;

const std::string kBuy = "/market/marketbuygoods";

Form goods(int id, int count = 1) { return {{"in_goods_id", id}, {"in_count", count}}; }

TEST_F(Market, GoodsCostTheirPriceTimesTheCount) {
  edit([](Player& p) { p.gold = 2999, p.ther = 199, p.mp = 0; });
  EXPECT_TRUE(refused(kCannotPay, kBuy, goods(1)));
  EXPECT_TRUE(refused(kCannotPay, kBuy, goods(3, 10)));
  // The count is refused before any payment: 2'000'000'000 draws at 20 ther would overflow an int.
  // The timed draw, goods 2, is sold singly.
  for (const Form& form : {goods(3, 0), goods(3, 2'000'000'000), goods(2, 2), goods(101)})
    EXPECT_TRUE(refused(kInvalid, kBuy, form));

  edit([](Player& p) { p.gold = 3000, p.ther = 200; });
  EXPECT_EQ(ok(kBuy, goods(1))["item"].size(), 1);
  EXPECT_EQ(ok(kBuy, goods(3, 10))["item"].size(), 10);
  // Eleven draws, one for gold and ten for ther, add 11 mp, one for each.
  EXPECT_EQ(std::tuple(player().gold, player().ther, player().mp), std::tuple(0, 0, 11));
}

TEST_F(Market, DrawsFollowThePublishedRates) {
  constexpr int kDraws = 2000;
  const Rulebook book(RESOURCE_DIR);
  edit([](Player& p) { p.ther = 20 * kDraws; });
  std::map<int, int> drawn;
  for (int i = 0; i < kDraws / 10; ++i) {
    const Json reply = ok(kBuy, goods(3, 10));
    for (const Json& item : reply["item"]) ++drawn[game::rowByIdx(book.cards, item["itemid"])->rarity];
  }
  for (const auto& [rarity, percent] : {std::pair(1, 30), {2, 40}, {3, 22}, {4, 8}}) {
    // Over 2000 draws a 40 percent rate has a standard deviation of about 1.1 points, so fewer
    // draws would need a wider tolerance than 3. A rarity that never came up counts as 0 here,
    // because operator[] creates it.
    EXPECT_NEAR(100.0 * drawn[rarity] / kDraws, percent, 3) << "rarity " << rarity;
  }
}

TEST_F(Market, TheTimedDrawCoolsDown) {
  // The lambda returns a copy, so the list outlives the temporary reply. It is empty when the draw
  // is ready.
  const auto countdown = [&] { return ok("/market/marketusergoods")["usertimegotcha"]; };
  EXPECT_TRUE(countdown().empty());
  ok(kBuy, goods(2));
  server.advance(4h - 1s);
  EXPECT_EQ(countdown()[0]["remaintime_seconds"], 1);
  EXPECT_TRUE(refused(kLocked, kBuy, goods(2)));
  server.advance(1s);
  EXPECT_TRUE(countdown().empty());
  ok(kBuy, goods(2));
}

TEST_F(Market, ANewPlayerCanAffordOneScout) {
  EXPECT_EQ(ok("/buy_scout", {{"in_scout_idx", 1}})["user_mp"], 0);
  EXPECT_EQ(player().cards[5011].count, 1);
  EXPECT_TRUE(refused(kCannotPay, "/buy_scout", {{"in_scout_idx", 1}}));
}

TEST_F(Gifts, AMailIsReadAndItsGiftsAreTakenOnce) {
  const Form first{{"in_mail_idx", 1}};
  ok("/user/usermailread", first);
  const Json mail = ok("/user/usermail")["usermail"];
  // The expected pair names its Json types because std::pair(1, kSkipTicket) would have another
  // type, and the outer parentheses keep the commas from splitting the macro's arguments.
  EXPECT_EQ(std::pair(mail[0]["mailstate"], mail[0]["item_id2"]), (std::pair<Json, Json>(1, kSkipTicket)));
  EXPECT_EQ(std::pair(mail[1]["mailstate"], mail[1]["item_id"]), (std::pair<Json, Json>(0, 0)));

  // No gold and one ther below 999'999'999: the gold must equal the gift exactly, and the ther may
  // not pass that amount.
  edit([](Player& p) { p.gold = 0, p.ther = 999'999'998; });
  const Json status = ok("/user/userrewardmail", first)["userinfo"][0];
  EXPECT_EQ(status["gold"], mail[0]["value"]);
  EXPECT_EQ(status["ther"], 999'999'999);
  EXPECT_TRUE(refused(kInvalid, "/user/userrewardmail", first));
}

TEST_F(Gifts, OnlyMailWithGiftsExpires) {
  server.advance(std::chrono::days(30));
  EXPECT_TRUE(refused(kInvalid, "/user/userrewardmail", {{"in_mail_idx", 1}}));
  const Json mail = ok("/user/usermail")["usermail"];
  ASSERT_EQ(mail.size(), 1);
  EXPECT_EQ(mail[0]["consumerright"], 1);
}

TEST_F(Gifts, TheCouponIsSentByMailOnce) {
  // The ampersand belongs to the coupon text. If it split the form, a valid coupon would be left
  // over and accepted.
  EXPECT_TRUE(refused(kInvalid, "/user_reward_coupon", {{"in_coupon", "TALVORINE&x=1"}}));
  const int gold = player().gold;
  const Json shown = recordOf(ok("/user_reward_coupon", {{"in_coupon", "TALVORINE"}})["reward"], "id", kGold);
  ok("/user/userrewardmail", {{"in_mail_idx", player().lastMailId}});
  EXPECT_EQ(shown["value"], player().gold - gold);
  EXPECT_TRUE(refused(kAlreadyDone, "/user_reward_coupon", {{"in_coupon", "TALVORINE"}}));
}

TEST_F(Gifts, TheDailyBoardIsStampedOnceADayAndRenewedEachMonth) {
  const auto board = [&] {
    const Json sheet = ok("/daily_list");
    return std::pair<int, bool>(sheet["last_reward_number"], sheet["can_reward"]);
  };
  ok("/daily_reward");
  EXPECT_EQ(ok("/user/usermail")["usermail"].back()["item_id"], ok("/daily_list")["daily_reward"][0]["id"]);
  // The fixture's clock starts at noon on 15 May 2030, so this is the last second of that day. One
  // second later is the 16th, and 16 days after that is 1 June, when even a full board of 28
  // starts again.
  server.advance(12h - 1s);
  EXPECT_EQ(board(), std::pair(1, false));
  EXPECT_TRUE(refused(kAlreadyDone, "/daily_reward"));
  server.advance(1s);
  EXPECT_EQ(board(), std::pair(1, true));
  edit([](Player& p) { p.daily.stamps = 28; });
  EXPECT_EQ(board(), std::pair(28, false));
  server.advance(std::chrono::days(16));
  EXPECT_EQ(board(), std::pair(0, true));
}

TEST_F(Gifts, TheSpecialBoardStartsOverWhenFull) {
  const Form event{{"special_daily_idx", 1}};
  for (int day = 0; day < 9; ++day) {
    // The board has seven places: days 0 to 6 show 0 to 6, and days 7 and 8 show 0 and 1 again.
    EXPECT_EQ(ok("/special_daily_list")["user_dailys"][0],
              (Json{{"idx", 1}, {"number", day % 7}, {"today", true}}));
    ok("/special_daily_reward", event);
    EXPECT_TRUE(refused(kAlreadyDone, "/special_daily_reward", event));
    server.advance(24h);
  }
}

TEST_F(Gifts, EventGoodsAreTakenInOrderAtTheRunningTotal) {
  const std::string path = "/user/userspecialeventbuygoods";
  const auto take = [](int id) { return Form{{"in_event_idx", 1}, {"in_goods_idx", id}}; };
  edit([](Player& p) { p.eventPoints = 2; });
  EXPECT_TRUE(refused(kLocked, path, take(102)));
  EXPECT_EQ(ok(path, take(101))["usereventgoods"][0]["buycount"], 1);
  EXPECT_TRUE(refused(kAlreadyDone, path, take(101)));
  EXPECT_TRUE(refused(kCannotPay, path, take(102)));

  edit([](Player& p) { p.battle = {1, kMio}; });
  ok("/user_map_play_complate");
  // Event points are compared with a threshold and not spent: 2 were too few for goods 102, the
  // win made them 3, and 3 remain after the purchase.
  const Json reply = ok(path, take(102));
  EXPECT_EQ(reply["usereventpoint"][0]["eventpoint"], 3);
  EXPECT_EQ(reply["usereventgoods"][2]["buycount"], 0);

  server.setTime(std::chrono::local_days(std::chrono::year(2100) / 1 / 1));
  EXPECT_TRUE(ok("/special_event_list")["special_list"].empty());
  EXPECT_TRUE(refused(kInvalid, path, take(103)));
}

}  // namespace
}  // namespace server
