/*
 * Fights invasions from the lobby and checks what is shown, what is claimed from the server and
 * what state remains. A test sets the invasion's end on the server, has the lobby look for it, and
 * then wins, lets the time run out or disturbs the server's replies. Requests to the claim's
 * address are counted, because a victory must send one and an escape none. The clock tests rely on
 * the game asking for the server's time when it returns from a pause.
 */
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "lobby/lobby_screen.h"
#include "missions/invasion/invasion_popup.h"
#include "support/steps.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr const char* kClaim = "/user/userrewardmonsterinvasion";

class Invasion : public Journey {
 protected:
  /// The lobby finds the invasion at its next check.
  void invade(std::chrono::seconds duration) {
    // The end is reckoned from the server's present time, so a second invasion in the same test
    // also gets its full duration.
    server.editPlayer([&](server::Player& account) { account.invasionEnds = server.now() + duration; });
    player.the<MainCanvasSc>().InvasionCheck();
    player.waitFor("Popup_Monsterinvation");
    player.settle();
  }
  // Sends the pause and the return back to back, so hardly any time passes by itself; a test that
  // wants a gap moves the server's clock first.
  void resume() {
    player.send(platform::PauseChanged{true}).send(platform::PauseChanged{false});
    player.settle();
  }
  Popup_MonsterInvation& invasion() { return player.the<Popup_MonsterInvation>(); }

  void SetUp() override {
    player.enterLobby([](server::Player& account) { account.user = {2, 0}; });
  }
};

TEST_F(Invasion, LeavesALockedCharacterWithoutItsButtons) {
  const Vec2 middle = screenSize() / 2.f;
  // Dragging to the right goes back from slot 0 to slot 9, which is still locked at level 2.
  player.drag(middle, middle + Vec2{300, 0}).wait(1);
  ASSERT_FALSE(player.shows("RightButtons"));
  invade(3s);
  player.tap("InvasionResult/Ok").waitFor("LeftButtons");
  // The left buttons return after the fight, but the right ones stay away because the figure in
  // front is still locked.
  EXPECT_FALSE(player.shows("RightButtons"));
}

TEST_F(Invasion, IsBeatenTapByTapAndPaidOnce) {
  invade(125s);
  player.wait(0.3f).snapshot("invasion");
  EXPECT_EQ(player.text("FavouriteBar"), "塔には入らせないよ！");
  EXPECT_FALSE(player.canTap("CardButton"));

  // Taps that fall into a hit are lost.
  const float hitPoints = invasion().MonsterHp->value();
  player.wait(2);
  // The three calls come without a frame between them, so the second and third fall into the first
  // hit and the monster loses 1 point instead of 3.
  for (int tap = 0; tap < 3; ++tap) invasion().MonsterEffect();
  player.wait(0.1f).snapshot("invasion-hit");
  EXPECT_EQ(invasion().MonsterHp->value(), hitPoints - 1);
  EXPECT_TRUE(player.shows("LowerBar"));

  const int gold = player.gold();
  beatTheInvader(player);
  player.waitFor("InvasionResult").wait(0.4f).snapshot("invasion-won");
  EXPECT_GT(player.gold(), gold);
  EXPECT_EQ(player.gold(), server.player().gold);
  player.tap("InvasionResult/Ok");
  player.settle();
  EXPECT_EQ(server.requests(kClaim).size(), 1u);
  EXPECT_EQ(player.record().getMonsterInvasionState(), 0);
  EXPECT_TRUE(player.the<MainCanvasSc>().OnLobby);
  EXPECT_TRUE(player.canTap("CardButton"));
}

TEST_F(Invasion, RunsOutWithoutAClaimAndTheNextStartsAfresh) {
  invade(14s);
  // With 14 seconds on the clock the colon is time_w. After the five-second wait at most 9 are
  // left, and it must have changed to time_r.
  EXPECT_EQ(player.picture("Clock/Colon"), "time_w");
  player.tap("Strike").wait(5).snapshot("invasion-urgent");
  EXPECT_EQ(player.picture("Clock/Colon"), "time_r");
  player.waitFor("InvasionResult").snapshot("invasion-escaped");
  EXPECT_TRUE(player.reads(uiText(11219)));
  player.tap("InvasionResult/Ok");
  player.settle();
  EXPECT_TRUE(server.requests(kClaim).empty());

  invade(60s);
  player.wait(1.7f);
  EXPECT_TRUE(player.shows("FavouriteBar"));
  // The first monster had taken a strike, so full hit points show that nothing was carried over.
  EXPECT_EQ(invasion().MonsterHp->value(), invasion().MonsterHp->maxValue());
}

TEST_F(Invasion, TheClockFollowsTheServerAfterAPauseUnlessItsTimeIsUnusable) {
  invade(100s);
  server.advance(30s);
  server.fail("/servertime", Fault::refusal());
  server.fail("/servertime", Fault::body(R"({"RESULT":0,"year":2030,"month":2,"day":31})"));
  // The first return gets a refusal and the second gets 31 February, so the timer stays near 100
  // both times. The third gets the real time, 30 seconds on, and the timer drops to 70. The
  // tolerance covers the time that passes during the returns themselves.
  for (const float expected : {100.f, 100.f, 70.f}) {
    resume();
    EXPECT_NEAR(invasion().Timer, expected, 1.5f);
  }
}

TEST_F(Invasion, ATimeOutAfterTheLastHitClaimsNothingMore) {
  invade(100s);
  server.fail(kClaim, Fault::hold());
  beatTheInvader(player);
  // The claim must have reached the server before its clock jumps. The 200 seconds then overrun
  // the invasion's 100 while the victory is still unanswered.
  player.waitUntil([this] { return server.heldCount() == 1; });
  server.advance(200s);
  resume();
  player.wait(2);
  EXPECT_EQ(server.requests(kClaim).size(), 1u);
}

TEST_F(Invasion, IsFoughtWithoutCommentsAndARefusedClaimAsksForANewLogin) {
  player.record().tB_MONSTER_RESPONDC.TB_MONSTER_RESPOND.clear();
  invade(100s);
  server.fail(kClaim, Fault::refusal());
  beatTheInvader(player);
  player.waitFor("AlertRelogin");
  EXPECT_FALSE(player.shows("InvasionResult"));
  EXPECT_FALSE(player.shows("Popup_Monsterinvation"));
  // A refused claim leaves the state at 1, whereas a paid one sets it to 0.
  EXPECT_EQ(player.record().getMonsterInvasionState(), 1);
}

}  // namespace
}  // namespace game
