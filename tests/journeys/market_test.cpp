/*
 * Buys from every kind of tile in the market, by gold, ther, jewels or for free, and follows each
 * purchase from the confirmation to the cards or items it brings. Scripted replies fix what is
 * drawn or make a purchase fail, stall or lose its connection; otherwise the test server sells and
 * its account is compared with the header and the record. Most tests enter with a chosen purse,
 * sized so that the last purchase falls just short. The countdown tests move the server's opening
 * time or script its answers, and then let time pass.
 */
#include <fmt/ranges.h>

#include <map>

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/messages.h"
#include "core/shell/sound_manager.h"
#include "market/shop/market_screen.h"
#include "market/shop/reveal_videos.h"
#include "market/shop/tiles.h"
#include "support/steps.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Pair;

constexpr const char* kBuy = "/market/marketbuygoods";
constexpr const char* kTimedDrawState = "/market/marketusergoods";
// In a draw the two rare cards stop the reveal for a spoken line and an artwork; the common one
// does not.
constexpr int kCommonCard = 5001, kMiosRareCard = 5011, kYorusRareCard = 5020;

/// A purchase that brings exactly these cards.
Fault drawOf(const std::vector<int>& cards) {
  std::vector<std::string> items;
  items.reserve(cards.size());
  // Doubled braces are fmt's way to write a literal one. With no cards the reply holds an empty
  // item list.
  for (const int id : cards) items.push_back(fmt::format(R"({{"itemtype":2,"itemid":{},"value":1}})", id));
  return Fault::body(fmt::format(R"({{"RESULT":0,"item":[{}]}})", fmt::join(items, ",")));
}

class Market : public Journey {
 protected:
  void enterLobby(int gold = 0, int ther = 0, int jewels = 0) {
    // All three amounts are set, zeros included, so a purse left out is truly empty. Jewels are
    // kept in the account's mp.
    player.enterLobby([=](server::Player& account) {
      account.gold = gold;
      account.ther = ther;
      account.mp = jewels;
    });
  }
  void openMarket() { go(player, "MarketButton", "MarketCanvas"); }
  void enter(int gold = 0, int ther = 0, int jewels = 0) {
    enterLobby(gold, ther, jewels);
    openMarket();
  }

  // The tile's tab must already be open.
  void buy(const std::string& tile) { player.tap(tile).tap("Confirmation/Buy"); }
  std::size_t cardsShown() const { return player.findAll("Cards/PreFab_CardReward").size(); }
  // Voices and effects share the list of sounds, so the last name that starts with bgm_ is the
  // current music. Empty if none has played.
  std::string music() const {
    std::string latest;
    for (const std::string& name : player.sounds()) {
      if (name.starts_with("bgm_")) latest = name;
    }
    return latest;
  }
};

TEST_F(Market, ADrawnItemThatIsNoCardHasNoRarity) {
  server.fail(kBuy, Fault::body(R"({"RESULT":0,"item":[{"itemtype":1,"itemid":3,"value":500}]})"));
  enter(3000);
  buy("Goods1");
  watchTheDraw(player);
  EXPECT_EQ(player.text("Cards/PreFab_CardReward"), "x500");
  EXPECT_FALSE(player.shows("Cards/Rarity"));
}

TEST_F(Market, EveryTileSellsItsRowOfTheTable) {
  enter(10000, 300, 12);
  EXPECT_EQ(player.text("Jewels"), "12");
  EXPECT_FALSE(player.text("Tip").empty());
  // The guide has two greetings and either will do. She is silent on entering and must have spoken
  // by the end of the tour.
  const auto spoke = [&] { return player.heard("talk-guide-1") || player.heard("talk-guide-2"); };
  EXPECT_FALSE(spoke());

  int tiles = 0;
  for (const std::string tab : {"Tab1", "Tab2", "Tab3"}) {
    player.tap(tab).snapshot("market-" + tab);
    for (const auto& goods : player.record().tB_GOODSC.TB_GOODS) {
      const std::string path = fmt::format("Goods{}", goods.idx);
      // A row that belongs to another tab is passed over here and met when that tab is open.
      if (!player.shows(path)) continue;
      SCOPED_TRACE(path);
      ++tiles;
      const Market_Goods& tile = *player.find(path)->get<Market_Goods>();
      EXPECT_EQ(std::tie(tile.idx, tile.Type, tile.Gtype), std::tie(goods.idx, goods.kind, goods.price_type));
      // 0 means that the row names no picture of its own.
      if (goods.goods_img != 0) {
        EXPECT_EQ(player.picture(path + "/Picture"), std::to_string(goods.goods_img));
      }
      EXPECT_THAT(player.tap(path).text("Confirmation/Description"), testing::StartsWith(uiText(goods.info)));
      player.tap("Confirmation/Cancel");
      if (goods.price_type == kFree) continue;
      // Row 3 shows 200 whatever its price_amt says, and 200 is also what the ten-card draw takes.
      EXPECT_EQ(player.text(path + "/Price"), std::to_string(goods.idx == 3 ? 200 : goods.price_amt));
      EXPECT_EQ(player.picture(path + "/Price/Icon"), goods.price_type == kPricedInGold ? "gold" : "ther");
    }
  }
  // Rows that are not shown are skipped silently above, so this total is what catches a missing
  // tile.
  EXPECT_EQ(tiles, 20);
  EXPECT_TRUE(spoke());
  player.tap("HomeButton").waitForGone("MarketCanvas");
}

TEST_F(Market, AnEmptyTipTableShowsNoTip) {
  enterLobby();
  // Cleared before the market opens, so that both the opening and the change of tab meet an empty
  // table.
  player.record().tB_MARKET_TIPC.TB_MARKET_TIP.clear();
  openMarket();
  EXPECT_TRUE(player.tap("Tab2").texts("Tip").empty());
}

TEST_F(Market, TheFifteenthObjectOfTheThirdTabIsNotShownOnAndroid) {
  enter();
  Canvas_Market& market = player.the<Canvas_Market>();
  while (market.Group3.size() < 15) market.Group3.push_back(market.object().createChild("Extra"));
  // The tab began with one object of its own, so filling it up to 15 took 14 extras, all visible
  // on this platform.
  EXPECT_EQ(player.tap("Tab3").findAll("Extra").size(), 14);
  // The platform is looked at when a tab is opened, hence the second tap on Tab3. Index 14 is the
  // fifteenth object.
  player.device().platformKind = platform::PlatformKind::kAndroid;
  player.tap("Tab3");
  EXPECT_TRUE(market.Group3[13]->active());
  EXPECT_FALSE(market.Group3[14]->active());
}

TEST_F(Market, TheRateSheetAgreesWithTheRewardTable) {
  enter();
  player.tap("RatesButton").wait(0.4f).snapshot("market-rates");
  const UserData& tables = player.record();
  // Goods 1 and 2 must both agree with the Gold column, and 3 and 77 with the Ther column.
  for (const auto& [goods, column] : {std::pair{1, "Gold"}, {2, "Gold"}, {3, "Ther"}, {77, "Ther"}}) {
    std::map<int, int> chances;
    for (const auto& row : tables.tB_REWARD_LISTC.TB_REWARD_LIST) {
      // A goods row points to its rewards by refer_idx, which several reward rows share as their
      // reward_id.
      if (row.reward_id != rowByIdx(tables.tB_GOODSC.TB_GOODS, goods)->refer_idx) continue;
      // Rates are in hundredths of a percent and are summed by rarity: a sum of 250 reads as 2.5%.
      chances[rowByIdx(tables.tB_CARD_LISTC.TB_CARD_LIST, row.item_id)->rarity] += row.provide_rate;
    }
    EXPECT_EQ(chances.size(), 4);
    for (const auto& [stars, chance] : chances) {
      EXPECT_EQ(player.text(fmt::format("Stars{}/{}", stars, column)), fmt::format("{}%", chance / 100.));
    }
  }
}

TEST_F(Market, ItemsAreBoughtAgainUntilTheGoldRunsOut) {
  // At 1000 apiece, 2500 pays for two purchases and leaves 500, so the third is refused.
  enter(2500);
  const int owned = player.record().Get_CardCount(4021);
  player.tap("Tab2").tap("Goods11").tap("Confirmation/Cancel");
  EXPECT_TRUE(server.requests(kBuy).empty());

  player.tap("Goods11").wait(0.4f).snapshot("market-confirmation").tap("Confirmation/Buy");
  player.waitFor("Items").wait(0.4f).snapshot("market-items").tap("Items/Again");
  player.settle();
  // The second purchase has to replace the first one's icon, not add to it.
  EXPECT_EQ(player.texts("Items/Icons").size(), 1);
  player.tap("Items/Again").waitForText("ゴールドが足りません。").wait(0.4f).snapshot("market-failure");
  EXPECT_EQ(player.gold(), 500);
  // Two purchases of three cards each.
  EXPECT_EQ(player.record().Get_CardCount(4021), owned + 6);
  // Goods41 is priced in ther, of which there is none, so the message has to name the other
  // currency.
  player.tap("Failure/Ok").tap("Tab3");
  buy("Goods41");
  player.waitForText("テイルが足りません。");
}

TEST_F(Market, APurchaseWhoseReplyNeverComesIsChargedOnceAndTheHeaderFollowsTheServer) {
  constexpr int kGold = 17000, kPrice = 1000;
  log.allow("no reply in time");
  enter(kGold);
  // The server takes the gold but its reply does not arrive, so the client cannot know whether it
  // has bought.
  server.fail(kBuy, Fault::stall());
  player.tap("Tab2").tap("Goods11").tap("Confirmation/Buy");
  player.waitUntil([&] { return !server.requests(kBuy).empty(); }, "the purchase");
  // waitFor must outlast the message's own time-out, or it would give up before the alert can
  // appear.
  player.patience = Message::kDefaultTimeout + 2;
  player.waitFor("AlertRelogin");
  const auto headerGold = [&] { return player.text("MainUi/Gold/Label"); };
  // No reply told the client of the 16000; the header has to ask for the server's figure.
  player.waitUntil([&] { return headerGold() == std::to_string(kGold - kPrice); }, "the server's gold");

  server.release();
  player.tap("AlertRelogin").waitFor("TitleCanvas");
  player.logIn();
  // Counted after the new login, so that a purchase sent again on the way back would show.
  EXPECT_EQ(server.requests(kBuy).size(), 1);
  EXPECT_EQ(server.player().gold, kGold - kPrice);
  EXPECT_EQ(headerGold(), std::to_string(kGold - kPrice));
}

TEST_F(Market, OneTapIsOnePostThoughTheServerDropsTheConnectionOnceItHasBoughtAndKeepsTheOthers) {
  constexpr int kGold = 15300, kPrice = 1000;
  log.allow("Network Manager Error");
  // An HTTP client may quietly resend a request when a reused connection breaks. Keeping
  // connections open gives it that chance.
  server.keepConnections();
  const auto headerGold = [&] { return player.text("MainUi/Gold/Label"); };
  // posts is the total since the test began, not the number of this round.
  const auto expectOneLostPurchase = [&](std::size_t posts, int gold) {
    player.waitFor("AlertRelogin");
    EXPECT_EQ(server.requests(kBuy).size(), posts);
    EXPECT_EQ(server.player().gold, gold);
    player.waitUntil([&] { return headerGold() == std::to_string(server.player().gold); },
                     "the server's gold");
    player.tap("AlertRelogin").waitFor("TitleCanvas");
    player.logIn();
    // The notice may or may not come up after a login; left open it would cover the market button.
    if (player.shows("Popup_Notice")) player.tap("Popup_Notice/Close");
  };

  enter(kGold);
  // Every attempt is dropped, so a quiet resend would be counted as well: one post, and 15300 down
  // to 14300.
  server.fail(kBuy, Fault::dropped(), test::TestServer::kAlways);
  player.tap("Tab2").tap("Goods11").tap("Confirmation/Buy");
  expectOneLostPurchase(1, kGold - kPrice);

  server.clearFaults();
  openMarket();
  player.tap("Tab2").tap("Goods11").tap("Confirmation/Buy").waitFor("Items");
  // Dropped once, straight after a purchase that went well. A resend would meet no fault, buy
  // again and show as a fourth post and a fourth 1000 gone.
  server.fail(kBuy, Fault::dropped());
  player.tap("Items/Again");
  // One lost, one received and one lost again: three posts and 12300 gold left.
  expectOneLostPurchase(3, kGold - 3 * kPrice);
}

TEST_F(Market, ADrawCanBeRepeatedWhileTheGoldLasts) {
  // Two draws at 3000 leave 2999, one short of a third, so Again has to be closed.
  enter(8999);
  buy("Goods1");
  watchTheDraw(player);
  player.snapshot("market-one-card");
  EXPECT_EQ(music(), "bgm_gotcha");
  player.tap("Cards/Again");
  watchTheDraw(player);
  EXPECT_EQ(cardsShown(), 1);
  EXPECT_EQ(player.gold(), 2999);
  EXPECT_FALSE(player.canTap("Cards/Again"));
  player.tap("Cards/Ok");
  EXPECT_EQ(music(), "bgm_market");
  // The purse held no jewels; each of the two draws has added one.
  EXPECT_EQ(player.text("Jewels"), "2");
}

TEST_F(Market, TenCardsAreDrawnAndARefusedRepeatUncoversTheMarket) {
  enter(0, 400);
  buy("Goods3");
  watchTheDraw(player);
  player.snapshot("market-ten-cards");
  // The number of cards is sent with the purchase and not left to the server.
  EXPECT_THAT(server.requests(kBuy).at(0).form, Contains(Pair("in_count", "10")));
  EXPECT_EQ(cardsShown(), 10);
  for (const auto& [number, card] : server.player().cards)
    EXPECT_EQ(player.record().Get_CardCount(number), card.count);

  server.fail(kBuy, Fault::refusal());
  player.tap("Cards/Again").tap("Failure/Ok");
  EXPECT_TRUE(player.canTap("Tab2"));
  EXPECT_EQ(music(), "bgm_market");
  // 400 less one draw at 200; the refused repeat cost nothing.
  EXPECT_EQ(player.record().Get_thir(), 200);
}

TEST_F(Market, EachRareCardSpeaksAndShowsItsArtworkAndOnlyTenCardsFit) {
  // Twelve cards for ten places. The rare ones lie at 2, 7 and 11; the last is beyond the tenth,
  // so two reveals are expected and not three.
  std::vector<int> cards(12, kCommonCard);
  cards[2] = kYorusRareCard;
  cards[7] = cards[11] = kMiosRareCard;
  server.fail(kBuy, drawOf(cards));
  // No ther is needed, since the scripted reply takes the place of the sale.
  enter();
  const AudioSource& speaker = *player.the<SoundManager>().BgSpeaker;
  const float volume = speaker.volume();
  buy("Goods3");
  player.waitFor("Opening").wait(1.4f).snapshot("market-opening");

  for (const auto& [artwork, voice] : {std::pair{"5020", "talk-aur-1"}, {"5011", "talk-ni-1"}}) {
    player.waitFor("Explain/Line").wait(0.6f).snapshot("market-rare-line").wait(1);
    EXPECT_EQ(player.sounds().back(), voice);
    // The music drops to half while the line is spoken and has to be back by the time the artwork
    // is up.
    EXPECT_FLOAT_EQ(speaker.volume(), volume / 2);
    player.waitFor("Artwork/Picture").wait(2).snapshot("market-rare-artwork");
    EXPECT_EQ(player.picture("Artwork/Picture"), artwork);
    EXPECT_NEAR(speaker.volume(), volume, 0.02);
    // The cards stay hidden until the last artwork has gone.
    EXPECT_EQ(cardsShown(), 0);
  }
  player.waitForGone("BuyItem/Artwork");
  EXPECT_EQ(cardsShown(), 10);
  player.tap("Cards/Ok");
}

TEST_F(Market, AClipThatCannotBeLoadedCountsAsEnded) {
  server.fail(kBuy, drawOf({kMiosRareCard}));
  enter();
  // If a missing clip did not count as ended, the reveal would wait for it and the music would
  // stay at half volume.
  findComponent<Video_Explain>("Explain")->object().get<VideoPlayer>()->setClip("Missing/clip");
  log.expect("Missing/clip");
  const AudioSource& speaker = *player.the<SoundManager>().BgSpeaker;
  const float volume = speaker.volume();
  buy("Goods1");
  watchTheDraw(player);
  EXPECT_EQ(cardsShown(), 1);
  EXPECT_NEAR(speaker.volume(), volume, 0.02);
}

TEST_F(Market, TheFreeDrawClosesAndCountsDownUntilItOpensAgain) {
  enter();
  buy("Goods2");
  watchTheDraw(player);
  EXPECT_FALSE(player.canTap("Cards/Again"));
  player.tap("Cards/Ok").snapshot("market-countdown");
  // Four hours less the moments since the draw.
  EXPECT_TRUE(player.text("Countdown").starts_with("03:59:"));
  EXPECT_FALSE(player.canTap("Goods2"));

  // The client learns of the new time on entering the market, so it leaves and comes back.
  server.editPlayer([&](server::Player& account) { account.timedDrawOpens = server.now() + 10s; });
  player.tap("HomeButton").waitForGone("MarketCanvas");
  openMarket();
  EXPECT_TRUE(player.shows("Countdown"));
  // The ten seconds run out while another tab is open; the tile must be free again on return.
  player.tap("Tab2").wait(14).tap("Tab1");
  EXPECT_TRUE(player.canTap("Goods2"));
}

TEST_F(Market, AFreeDrawRefusedSaysWhyAndClosesUnderTheRepliedCountdown) {
  enter();
  // A failure for want of ther comes first, so that an old message kept by the dialog would show
  // up at the free draw.
  player.tap("Tab3");
  buy("Goods41");
  player.waitForText("テイルが足りません。").tap("Failure/Ok").tap("Tab1");
  // Drawn elsewhere meanwhile.
  server.editPlayer([&](server::Player& account) { account.timedDrawOpens = server.now() + 1h; });

  buy("Goods2");
  player.waitForText("無料ガチャは、まだ引けません。")
      .wait(0.4f)
      .snapshot("market-free-draw-refused")
      .tap("Failure/Ok");
  // The refused draw has to bring the real countdown with it: an hour less a moment.
  EXPECT_TRUE(player.text("Countdown").starts_with("00:59:"));
  EXPECT_FALSE(player.canTap("Goods2"));
}

TEST_F(Market, ACountdownThatHasRunOutAsksOnlyNowAndThen) {
  enterLobby();
  const Fault noTimeLeft = Fault::body(R"({"RESULT":0,"usertimegotcha":[{"remaintime_seconds":0}]})");
  // Six answers in a row, three refusals, two with no time left and one held, none of which opens
  // the draw.
  server.fail(kTimedDrawState, Fault::refusal(), 3);
  server.fail(kTimedDrawState, noTimeLeft, 2);
  server.fail(kTimedDrawState, Fault::hold());
  openMarket();
  player.wait(7);
  EXPECT_EQ(server.requests(kTimedDrawState).size(), 4) << "Two on opening, then one in three seconds";
  player.wait(12);  // Within the held one's time-out.
  // The fifth comes at about 9 seconds and the sixth at about 12. That one is held, and while it
  // is out no further request may be sent.
  EXPECT_EQ(server.requests(kTimedDrawState).size(), 6);
  server.release();
  player.waitForGone("Countdown");
}

TEST_F(Market, AScoutCostsJewelsAndFillsTheAlbum) {
  // A scout costs 30, so 31 pays for one and the last jewel is not enough for another.
  enter(0, 0, 31);
  player.tap("Scout2")
      .wait(0.4f)
      .snapshot("market-scout-confirmation")
      .tap("Confirmation/Buy")
      .tap("Items/Ok");
  player.settle().snapshot("market-scouts");
  EXPECT_EQ(player.text("Jewels"), "1");
  EXPECT_THAT(server.requests("/buy_scout").at(0).form, Contains(Pair("in_scout_idx", "2")));
  // The album is fetched again after the purchase, as the last request sent.
  EXPECT_EQ(server.requests().back().path, "/user/useralbum");
  buy("Scout1");
  player.waitForText("宝石が足りません。");
}

}  // namespace
}  // namespace game
