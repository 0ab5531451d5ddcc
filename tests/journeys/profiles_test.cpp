/*
 * Compares the profile pages with the account behind them: the player's own figures, the character
 * pages that the arrows turn, the emblem texts and the favourite. Accounts are edited on the
 * server before the lobby is entered, while later level changes go straight into the client's
 * record and show on the pages opened or turned to afterwards.
 */
#include "core/data/user_data.h"
#include "support/journey.h"

namespace game {
namespace {

constexpr auto kFavourite = "/user/userfavoritecharacter";

TEST_F(Journey, ThePlayersProfileCountsOpenCharactersAndOwnedCards) {
  player.enterLobby([](server::Player& account) {
    account.user = {4, 12};
    account.amity = {{1009, {3, 0}}, {1013, {9, 0}}};  // The second is still locked.
    account.cards = {{5001, {1, 2}}};
  });
  // The account holds this card at level 2, so the sums below need the row of that level, not just
  // the first one with its idx.
  const auto* card = firstMatch(player.record().tB_CARD_CHARACTERC.TB_CARD_CHARACTER,
                                [](auto& row) { return row.idx == 5001 && row.level == 2; });
  player.tap("UserInfoButton").snapshot("profile-player");
  EXPECT_EQ(player.text("Func_UserInfo/Level"), "LV.4");
  EXPECT_THAT(player.text("Func_UserInfo/Experience"), testing::StartsWith("(12/"));
  EXPECT_EQ(player.text("Hp/Value"), std::to_string(1400 + card->hp));
  EXPECT_EQ(player.text("Power/Value"), std::to_string(300 + card->power));

  // Only the client's record changes here, so the page is closed and reached again by another way
  // to be filled anew. At level 20 there is no next level to count towards.
  player.record().Set_UserLevel(20);
  player.tap("ClosePage").tap("CardButton").tap("NecklaceButton");
  EXPECT_EQ(player.text("Func_UserInfo/Experience"), "MAX");
}

TEST_F(Journey, TheArrowsGoRoundTheOpenCharacters) {
  player.enterLobby([](server::Player& account) { account.user.level = 5; }).tap("InformationButton");
  // Previous goes round from the page that opens, ミオ, to シズク, and Next leads back. The loop below
  // relies on being at slot 0 again.
  EXPECT_EQ(player.tap("Func_Info/Previous").text("Func_Info/Title"), "シズク");
  player.tap("Func_Info/Voice");
  EXPECT_TRUE(player.heard("profile-od-1"));
  EXPECT_EQ(player.tap("Func_Info/Next").text("Func_Info/Title"), "ミオ");

  player.record().Set_UserLevel(16);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A bust's picture is numbered 300 above its character, so 1009 would show "1309".
    EXPECT_EQ(player.picture("Func_Info/Bust"), std::to_string(characterInSlot(slot) + 300));
    player.snapshot(fmt::format("profile-character-{}", slot)).tap("Func_Info/Next");
  }
}

TEST_F(Journey, AnEmblemExplainsItsKindAndItselfByTurns) {
  player.enterLobby().tap("InformationButton").tap("StarEmblem").snapshot("profile-emblem");
  const std::string general = player.text("Explanation");
  EXPECT_THAT(player.tap("StarEmblem").text("Explanation"), testing::HasSubstr("茜"));
  EXPECT_EQ(player.tap("StarEmblem").text("Explanation"), general);
  // The text outlasts three seconds after the last tap and is gone by 3.4. The next emblems
  // therefore start afresh, where the first tap gives the general text and the second the
  // character's own.
  EXPECT_TRUE(player.wait(3).shows("Explanation"));
  EXPECT_FALSE(player.wait(0.4f).shows("Explanation"));

  EXPECT_THAT(player.tap("TribeEmblem").tap("TribeEmblem").text("Explanation"), testing::HasSubstr("の民"));
  EXPECT_THAT(player.tap("TeamEmblem").tap("TeamEmblem").text("Explanation"), testing::HasSubstr("班"));
}

TEST_F(Journey, OnlyTheServersYesMakesAFavourite) {
  player.enterLobby().tap("InformationButton").tap("Favourite").tap("Func_Info/Next");
  // Slot 0 is the favourite from the start, so tapping its button asks the server for nothing. The
  // requests below are made from slot 1.
  EXPECT_TRUE(server.requests(kFavourite).empty());
  // A refusal and a reply with result 0 both count as no: the alert comes up and neither button
  // nor record changes.
  for (const Fault& fault : {Fault::refusal(), Fault::onlyResult(0)}) {
    server.fail(kFavourite, fault);
    player.tap("Favourite").tap("AlertOk");
    EXPECT_EQ(player.picture("Favourite"), "btn_favorite_off");
    EXPECT_EQ(player.record().Get_Favorites_character_Number(), 0);
  }

  // The player has paged on by the time of the reply.
  server.fail(kFavourite, Fault::hold());
  player.tap("Favourite").tap("Func_Info/Next");
  server.release();
  player.waitUntil([&] { return player.record().Get_Favorites_character_Number() == 1; });
  // The reply belongs to slot 1 while slot 2 is on the screen, so this button must stay off and
  // only the page before lights up.
  EXPECT_EQ(player.picture("Favourite"), "btn_favorite_off");
  EXPECT_EQ(player.tap("Func_Info/Previous").picture("Favourite"), "btn_favorite_on");
}

}  // namespace
}  // namespace game
