// What is bought in the market turns up on the collection's screens.

#include "core/data/user_data.h"
#include "support/steps.h"

namespace game {
namespace {

using Shopping = Journey;

// The account starts without cards, so the one found in the list must be the scouted one. The
// album is compared by count before and after, as it may have entries already.
TEST_F(Shopping, AScoutedCardJoinsTheCardsAndTheAlbum) {
  player.enterLobby([](server::Player& account) {
    account.cards.clear();
    account.mp = 30;
  });
  const auto obtained = [&] { return std::ranges::count(player.record().userData_Album.CardGet, true); };
  const auto before = obtained();
  go(player, "MarketButton", "MarketCanvas");
  player.tap("Scout1").tap("Confirmation/Buy").waitFor("Items").wait(0.4f).snapshot("market-scouted");
  player.tap("Items/Ok");

  go(player, "CardButton", "CardCanvas");
  EXPECT_EQ(player.picture("Kind3/0/Picture"), "5011");
  goHome(player);
  EXPECT_GT(obtained(), before);
  EXPECT_TRUE(player.shows("New1"));
}

TEST_F(Shopping, ACostumeFromABoxCanBeWorn) {
  player.enterLobby([](server::Player& account) { account.costumes.clear(); });
  go(player, "MarketButton", "MarketCanvas");
  player.tap("Tab2").tap("Goods21").tap("Confirmation/Buy").waitFor("Items").wait(0.4f);
  player.snapshot("market-costume").tap("Items/Ok");
  goHome(player);

  // The costumes were cleared before the purchase, so the first entry is the one from the box.
  const int costume = server.player().costumes.begin()->first;
  const auto* design = rowByIdx(player.record().tB_COSTUME_DATAC.TB_COSTUME_DATA, costume);
  go(player, "CostumeButton", "CostumeCanvas");
  // The costume can only be worn by its own character, so the pages are turned until that one is
  // current.
  while (characterInSlot(player.record().Get_Current_Char()) != design->character_idx) {
    player.tap("CostumeCanvas/Next").wait(0.2f);
  }
  // The first costume is passed over when its cover shows.
  player.tap(player.shows("Costumes/0/Cover") ? "Costumes/1" : "Costumes/0").tap("Wear");
  // The server's account is checked next, so the request has to get there first.
  player.settle();
  EXPECT_TRUE(server.player().costumes.at(costume).worn);
}

}  // namespace
}  // namespace game
