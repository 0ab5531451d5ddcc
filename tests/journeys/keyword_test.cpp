// The favour page and the keyword talks.

#include "core/data/user_data.h"
#include "lobby/lobby_screen.h"
#include "story/keywords/keyword_talk.h"
#include "support/steps.h"

namespace game {
namespace {

// Keyword 10071 is the page's first row, Keywords/0, for character 1007.
constexpr int kMio = 1007, kFirstKeyword = 10071;
constexpr const char* kClaim = "/user/userrewardkeyword";

class KeywordJourney : public Journey {
 protected:
  // Skips the payment, so that a tap on the first row starts the talk at once.
  void enterWithAPaidKeyword() {
    player.enterLobby(
        [](server::Player& account) { account.keywords[kFirstKeyword] = server::KeywordState::Paid; });
  }

  // Waits for the talk to go before it looks. The button has to be reachable and the lobby has to
  // count itself as active, as either could hold without the other.
  void expectTheLobbyBack() {
    player.waitForGone("Keywork");
    player.settle();
    EXPECT_TRUE(player.canTap("FavourButton"));
    EXPECT_TRUE(player.the<MainCanvasSc>().OnLobby);
  }
};

TEST_F(KeywordJourney, AKeywordIsBoughtHeardAndRewardedOnce) {
  player.enterLobby([](server::Player& account) { account.amity[kMio].points = 10; });
  const int cards = player.record().Get_CardCount(4021);
  player.tap("FavourButton").waitFor("Func_Favor").snapshot("favour");
  player.tap("Keywords/0").snapshot("favour-payment").tap("Pay").waitFor("Keywords/0/Play");
  player.snapshot("favour-paid");
  // The price of the first keyword is one card 4021.
  EXPECT_EQ(player.record().Get_CardCount(4021), cards - 1);

  player.tap("Keywords/0");
  hearToTheLastLine(player);
  player.wait(0.4f).snapshot("keyword-talk").tap("TalkArea").waitFor("KeywordReward/PreFab_Reward");
  player.wait(0.4f).snapshot("keyword-reward").tap("KeywordReward/Ok");
  expectTheLobbyBack();
  EXPECT_EQ(player.gold(), server.player().gold);

  // A keyword already rewarded can be heard again, but its last tap leads straight to the lobby,
  // and the number of claims stays at 1.
  player.tap("FavourButton").tap("Keywords/0");
  hearToTheLastLine(player);
  player.tap("TalkArea");
  expectTheLobbyBack();
  EXPECT_EQ(server.requests(kClaim).size(), 1u);
}

TEST_F(KeywordJourney, ALockFollowsTheLevelAndAShortfallCannotBePaid) {
  // Card 4023 pays for the second row, so having none lets the payment open without its Pay
  // button.
  player.enterLobby([](server::Player& account) { account.cards[4023].count = 0; });
  // Twice, so that the rows' states are all that the page last saw.
  player.tap("FavourButton").tap("Func_Favor/Close").tap("FavourButton").tap("Keywords/1");
  EXPECT_TRUE(player.shows("Keywords/1/Lock"));
  EXPECT_FALSE(player.shows("Payment"));

  // Changes the level in the player's record only. The page must be closed and reopened, because
  // it reads the level as it opens.
  player.record().Set_Charlevel(kMio, 10);
  player.tap("Func_Favor/Close").tap("FavourButton").waitFor("Func_Favor");
  EXPECT_FALSE(player.shows("Keywords/1/Lock"));
  EXPECT_EQ(player.text("Func_Favor/Progress"), "MAX");
  player.tap("Keywords/1").waitFor("Payment").snapshot("favour-shortfall");
  EXPECT_FALSE(player.shows("Pay"));
  player.tap("Payment/Cancel").tap("Func_Favor/Close");
  expectTheLobbyBack();
}

TEST_F(KeywordJourney, TheBarGoesByTheLastCurveRowOfItsLevel) {
  player.enterLobby([](server::Player& account) { account.amity[kMio] = {3, 40}; });
  // Adds a second row for level 3 behind the existing one. The later row must win, so 40 points
  // out of 160 fill 0.25 of the bar, a value a float holds exactly.
  player.record().tB_LEVELUP_AMITYC.TB_LEVELUP_AMITY.push_back({.kind = 1, .level = 3, .amity = 160});
  player.tap("FavourButton").waitFor("Func_Favor");
  EXPECT_EQ(player.text("Func_Favor/Progress"), "40/160");
  EXPECT_EQ(player.find("Func_Favor/Gauge/Bar")->get<Image>()->fillAmount(), 0.25f);
}

TEST_F(KeywordJourney, ARefusedRewardEndsTheTalkWithoutAFanfare) {
  enterWithAPaidKeyword();
  server.fail(kClaim, Fault::refusal());
  player.tap("FavourButton").tap("Keywords/0");
  hearToTheLastLine(player);
  player.tap("TalkArea").tap("AlertOk");
  expectTheLobbyBack();
  // The fanfare belongs to the reward, so a refusal must leave it unplayed even though the talk
  // was heard to its end.
  EXPECT_FALSE(player.heard("sfx_levelup1"));
}

TEST_F(KeywordJourney, TapsWhileTheRewardIsOnItsWaySendNothing) {
  enterWithAPaidKeyword();
  server.fail(kClaim, Fault::hold());
  player.tap("FavourButton").tap("Keywords/0");
  hearToTheLastLine(player);
  // Waits until the server holds the claim, so that both extra taps fall between the request and
  // its answer. The answer is released only after them, and the count below must still be 1.
  player.tap("TalkArea").waitUntil([&] { return server.heldCount() == 1; }).tapScreen().tapScreen();
  server.release();
  player.tap("KeywordReward/Ok");
  expectTheLobbyBack();
  EXPECT_EQ(server.requests(kClaim).size(), 1u);
}

TEST_F(KeywordJourney, AKeywordWithoutLinesGivesTheLobbyBack) {
  enterWithAPaidKeyword();
  // Removes the keyword's lines but keeps it paid, so the talk opens with nothing to say and has
  // to end by itself.
  std::erase_if(player.record().tB_KEYWORD_DATAC.TB_KEYWORD_DATA,
                [](auto& row) { return row.idx == kFirstKeyword; });
  player.tap("FavourButton").tap("Keywords/0").waitForGone("Func_Favor");
  expectTheLobbyBack();
}

}  // namespace
}  // namespace game
