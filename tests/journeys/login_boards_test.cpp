/*
 * Logs in against a test server and checks the two boards that follow the notices: the special
 * stamp card first, then the daily board, with the tutorial behind them. Faults are set on the
 * server before the login, because the claims are made on the way to the boards. The outcome is
 * read from the stamps that a board shows, and in places from the requests that reached the
 * server.
 */
#include "lobby/lobby_screen.h"
#include "lobby/new_badge.h"
#include "platform/settings.h"
#include "support/journey.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class LoginBoards : public Journey {
 protected:
  /// Logs in with three days and two stamps earned up to yesterday, and closes the notices.
  void logIn() {
    player.enterTitle([&](server::Player& account) {
      account.mail.clear();
      // With the last stamp a day old a new one is due, so a granted claim turns 3 into 4 here and
      // 2 into 3 on the special card.
      account.daily = {3, server.now() - 24h};
      account.specialDaily = {2, server.now() - 24h};
    });
    settings().setString("tutorial3", "");
    player.logIn().tap("Popup_Notice/Close").waitFor("SpecialDaily").wait(0.6f);
  }

  int stampsOn(const std::string& board) const { return std::ssize(player.findAll(board + "/Stamp")); }
};

TEST_F(LoginBoards, FollowTheNoticesAndLeadToTheTutorial) {
  logIn();
  player.snapshot("daily-stamp-card");
  EXPECT_EQ(stampsOn("SpecialDaily"), 3);
  EXPECT_EQ(player.picture("SpecialDaily/Picture"), "stamp_card");

  player.tap("SpecialDaily/Close").waitFor("DailyBoard");
  // Days count from zero, so after three stamps today's is number 3.
  const Ref<Object> today = player.find("DailyBoard/Days/3/Stamp");
  // The stamp starts enlarged and shrinks to its size within half a second, so this must be read
  // as soon as the board is up.
  EXPECT_GT(today->scale.x, 1);
  player.wait(0.5f).snapshot("daily-board");
  EXPECT_EQ(today->scale.x, 1);
  EXPECT_EQ(stampsOn("DailyBoard"), 4);
  EXPECT_EQ(player.text("DailyBoard/Title"), "5月 ログインボーナス");
  EXPECT_FALSE(player.shows("Tutorial"));

  player.tap("DailyBoard/Close").waitFor("Tutorial");
  EXPECT_TRUE(player.the<MainCanvasSc>().New2->shown()) << "The rewards are in the mailbox";
  EXPECT_EQ(server.player().daily.stamps, 4);
  EXPECT_EQ(server.player().specialDaily.stamps, 3);
}

TEST_F(LoginBoards, ARefusedOrLostClaimIsNotStampedUnlessItWasAlreadyMade) {
  log.expect("was rejected");
  // The second value is what today adds to the boards. Result 101 still shows the stamp, giving 3
  // and 4; result 100 and the broken body leave 2 and 3.
  for (const auto& [reply, today] :
       {std::pair{Fault::onlyResult(100), 0}, {Fault::onlyResult(101), 1}, {Fault::body("{"), 0}}) {
    SCOPED_TRACE(reply.text);
    server.fail("/daily_reward", reply);
    server.fail("/special_daily_reward", reply);
    logIn();
    EXPECT_EQ(stampsOn("SpecialDaily"), 2 + today);
    player.tap("SpecialDaily/Close").waitFor("DailyBoard");
    EXPECT_EQ(stampsOn("DailyBoard"), 3 + today);
  }
}

TEST_F(LoginBoards, ARefusedListIsToldAndClaimsNothing) {
  // The claim rests on the list, so its refusal must bring an alert and no claim request.
  server.fail("/daily_list", Fault::refusal());
  player.enterTitle([&](server::Player& account) { account.daily = {3, server.now() - 24h}; });
  player.logIn().tap("AlertOk").tap("Popup_Notice/Close");
  EXPECT_FALSE(player.settle().shows("DailyBoard"));
  EXPECT_TRUE(server.requests("/daily_reward").empty());
}

TEST_F(LoginBoards, AStampBeyondTheCardFillsItAndPressesNone) {
  // One more on top of number 7 would make eight, but the count must stop at the card's seven.
  server.fail("/special_daily_list",
              Fault::body(R"({"RESULT":0,"user_dailys":[{"idx":1,"number":7,"today":true}]})"));
  logIn();
  EXPECT_EQ(stampsOn("SpecialDaily"), 7);
}

TEST_F(LoginBoards, ASecondLoginOfTheDayClaimsNothingButCanLookAtTheBoard) {
  player.enterLobby();
  EXPECT_TRUE(server.requests("/daily_reward").empty());
  EXPECT_TRUE(server.requests("/special_daily_reward").empty());

  player.tap("OptionButton").tap("DailyButton").waitFor("DailyBoard");
  EXPECT_EQ(stampsOn("DailyBoard"), 1);
  // The tap on the mail button proves that the closed board no longer covers the lobby.
  player.tap("DailyBoard/Close").tap("MailButton").waitFor("MailBox");
}

}  // namespace
}  // namespace game
