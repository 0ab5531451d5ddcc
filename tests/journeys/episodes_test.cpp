/*
 * Sends characters on timed episodes and follows them through the list, the start page, the
 * running page and the rewards. A test opens the list idle or, with openListWith, has an episode
 * already running. Faults are set on the server before the tap whose request meets them, and the
 * same action is then tried again to show that the failure left it possible. Several tests end in
 * expectIdleAgain, which proves the episode and its character free by opening the start page once
 * more.
 */
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "missions/episodes/episode_button.h"
#include "missions/mission_screen.h"
#include "support/steps.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr const char* kStartPath = "/user/episode/userpossessepisodestart";
constexpr const char* kCompletePath = "/user/episode/userpossessepisodecomplete";

class Episodes : public Journey {
 protected:
  void openList(const test::TestServer::Edit& prepare = {}) {
    go(player.enterLobby(prepare), "MissionButton", "Area1");
    go(player, "EpisodesTab", "EpisodeList");
  }
  /// Mio is away on the first episode.
  void openListWith(std::chrono::seconds left) {
    // The episode is added after the login, with its end counted from the server's clock at that
    // moment, so that the login does not use up part of `left`.
    openList();
    server.editPlayer([&](server::Player& account) {
      account.episodes[1] = {1007, server.now(), server.now() + left};
    });
    // The list was drawn before the edit; leaving the tab and returning lets it take in the
    // running episode.
    go(player, "BattleTab", "Area1");
    go(player, "EpisodesTab", "EpisodeList");
  }
  // The start page picks the first character who is free, so a mark on char1 means that Mio is
  // back: while she is away it falls on char2.
  void expectIdleAgain() {
    player.tap("Episodes/0/Open").waitFor("Func_MissionPopup");
    EXPECT_TRUE(player.shows("char1/Picked"));
  }
};

TEST_F(Episodes, ALateStartPageOpensNeitherOverAnotherPageNorOnTheWayOut) {
  openList();
  // The back button has to come second, since it leaves the list that the first round still needs.
  for (const char* meanwhile : {"UserInfoButton", "BackButton"}) {
    // The start page waits for this reply, so holding it leaves time to go elsewhere before the
    // page could open.
    server.fail("/user/usercharacter", Fault::hold());
    player.tap("Episodes/0/Open").frames(3).tap(meanwhile);
    server.release();
    EXPECT_FALSE(player.settle().shows("Func_MissionPopup")) << meanwhile;
    if (player.shows("ClosePage")) player.tap("ClosePage");
  }
}

TEST_F(Episodes, AreStartedWatchedAndCollected) {
  // Coarse frames, since the test sits through more than a minute of game time.
  player.frameTime = 0.1f;
  openList();
  const int gold = player.gold();
  EXPECT_TRUE(player.shows("Episodes/2/HowToGet"));
  player.tap("Episodes/0/Open").tap("char2").snapshot("episode-start");
  server.fail(kStartPath, Fault::onlyResult(102));
  player.tap("Start").tap("AlertOk");
  // The failed start must leave its page open with char2 still picked, for the next tap on Start
  // sends her without choosing again.
  EXPECT_TRUE(player.canTap("ClosePage"));

  player.tap("Start").waitFor("Popup_MissionPage").wait(21).snapshot("episode-running");
  EXPECT_EQ(server.player().episodes.at(1).character, 1008);
  EXPECT_EQ(player.find("LeftBalloons")->childCount() + player.find("RightBalloons")->childCount(), 3);
  player.tap("CloseEpisode").snapshot("episodes");

  // GiveUp only asks a question, which is left unanswered here while the time runs out: 21 and 40
  // seconds have passed by the end of the wait.
  player.tap("Episodes/0/Open").waitFor("Popup_MissionPage").tap("GiveUp").wait(40);
  EXPECT_FALSE(player.shows("Popup_MissionPage")) << "it closes when the time is up";
  player.waitFor("Episodes/0/Done").snapshot("episodes-done");
  server.fail(kCompletePath, Fault::refusal());
  player.tap("Episodes/0/Open").tap("AlertOk");
  player.tap("Episodes/0/Open").waitFor("EpsodeReward").wait(0.5f).snapshot("episode-rewards");
  // The refused attempt before must have paid nothing, so the 500 arrives exactly once.
  EXPECT_EQ(player.gold(), gold + 500);
  EXPECT_EQ(player.record().getCharExp(1008), server.player().amity.at(1008).points);
  EXPECT_TRUE(player.heard("episode-jid-46"));
  player.tap("EpsodeReward/Ok");
  expectIdleAgain();
}

TEST_F(Episodes, EveryCardHasItsPicturesAndItsTextsFit) {
  openList();
  UserData& record = player.record();
  PopupManager& hub = player.the<PopupManager>();
  for (const auto& row : record.tB_EPISODEC.TB_EPISODE) {
    // Written straight into the client's record, so that each row counts as owned without the
    // server knowing; Set_Missions then brings the list up to date before the pages open.
    record.Set_Cardget(row.card_no, true);
    record.Set_CardLevel(row.card_no, 1);
    player.the<Canvas_Mission>().Set_Missions();
    hub.Func_Mission(row.card_no);
    player.frames(1).expectTextsFit().tap("ClosePage");
    // The remainder keeps the slot in range and goes round the characters from row to row.
    hub.Func_MissionPage(row.card_no, row.time_limit, characterInSlot(row.idx % kSlotCount));
    player.frames(1).expectTextsFit().tap("CloseEpisode");
  }
}

TEST_F(Episodes, OnlyAFreeCharacterIsSentAndOnlyWithAether) {
  openListWith(60s);
  player.tap("Episodes/1/Open").waitFor("char2/Picked");
  EXPECT_FALSE(player.tap("char1").canTap("Start"));
  // A start costs 500: 499 is one short, and 500 is just enough.
  player.record().Set_ethir(499);
  EXPECT_FALSE(player.tap("char3").canTap("Start"));
  player.record().Set_ethir(500);
  EXPECT_TRUE(player.tap("char2").canTap("Start"));
}

TEST_F(Episodes, ThePageSaysSoWhenNobodyIsFree) {
  openList([](server::Player& account) {
    const server::Time now = test::TestServer::kStartTime;
    // Three characters are away on episodes 2 to 4, which leaves the first episode idle but with
    // nobody to send. An hour outlasts the test.
    account.episodes = {{2, {1007, now, now + 1h}}, {3, {1008, now, now + 1h}}, {4, {1012, now, now + 1h}}};
  });
  player.tap("Episodes/0/Open").waitForText("みんな出かけている").snapshot("episode-nobody-free");
  EXPECT_FALSE(player.canTap("Start") || player.shows("Picked"));
}

TEST_F(Episodes, GivingUpPaysNothing) {
  openListWith(60s);
  const int gold = player.gold();
  server.fail(kCompletePath, Fault::refusal());
  // Cancelling must leave the episode running, which the Rush button still on offer shows.
  player.tap("Episodes/0/Open").tap("GiveUp").snapshot("episode-give-up").tap("GiveUpQuestion/Cancel");
  EXPECT_TRUE(player.settle().canTap("Rush"));
  player.tap("GiveUp").tap("GiveUpQuestion/Confirm");
  // The refused attempt returns to the running page, where giving up is asked and confirmed
  // afresh.
  player.tap("AlertOk").waitFor("Walker/0").tap("GiveUp").tap("GiveUpQuestion/Confirm");
  expectIdleAgain();
  EXPECT_EQ(player.gold(), gold);
}

TEST_F(Episodes, AQuickFinishCostsTher) {
  openListWith(100s);
  const int ther = player.record().Get_thir();
  // The price here is 5, so 4 must not be enough to confirm.
  player.record().Set_thir(4);
  player.tap("Episodes/0/Open").tap("Rush").snapshot("episode-rush");
  EXPECT_FALSE(player.canTap("RushQuestion/Confirm"));

  player.record().Set_thir(5);
  server.fail(kCompletePath, Fault::onlyResult(102));
  player.tap("RushQuestion/Cancel").tap("Rush").tap("RushQuestion/Confirm").tap("AlertOk");
  player.tap("Rush").tap("RushQuestion/Confirm").waitFor("RushRewards").wait(0.5f).snapshot("episode-rushed");
  // The 4 and 5 were set in the client's record only. Subtracting there would give 5 - 5 = 0, so
  // this balance has to come from the server, which still held the original sum.
  EXPECT_EQ(player.record().Get_thir(), ther - 5);
  EXPECT_TRUE(player.heard("episode-ni-39"));
}

TEST_F(Episodes, ARowThatRunsOutDuringAQuickFinishCanBeStartedAgain) {
  openListWith(60s);
  const int amity = player.record().Get_CharLevel(1007);
  server.fail(kCompletePath, Fault::body(R"({"RESULT":0,"episode":[{"episode_idx":1}]})"));
  player.tap("Episodes/0/Open").tap("Rush");
  // Ends the row's countdown while the question is open, so that the confirmation meets a row that
  // has already run out.
  player.the<PreFab_MissionButton>().Timer2 = 0;
  player.tap("RushQuestion/Confirm").tap("RushRewards/Ok");
  EXPECT_EQ(player.record().Get_CharLevel(1007), amity) << "the reply named no character";
  expectIdleAgain();
}

}  // namespace
}  // namespace game
