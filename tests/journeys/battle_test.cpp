/*
 * Fights battles from the mission map through introduction, hand, strikes and result, and checks
 * the reports of victory and defeat that reach the server. The helpers follow that path in order:
 * choose a stage, set out, await a hand, play a card, leave the result. To make an outcome
 * certain, tests write straight into the live battle, such as the monster's health or the first
 * card's kind and value. Others compare whole frames to show that a question holds the battle
 * still, or have the server refuse a request.
 */
#include "missions/battle/battle.h"

#include "core/data/level_up_queue.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "lobby/amity_gauge.h"
#include "missions/battle/battle_introduction.h"
#include "missions/battle/hand_card.h"
#include "support/reading.h"

namespace game {
namespace {

constexpr const char* kStart = "/user_map_play";
constexpr const char* kWon = "/user_map_play_complate";
constexpr const char* kLost = "/user_map_play_failed";

class Battle : public Journey {
 protected:
  // Battles run in game time, with turns and presentations to wait for, so waits get longer before
  // they count as failed.
  Battle() { player.patience = 60; }

  test::Player& arriveAt(std::string_view path) {
    // Appearing is not enough for a tap to land, so the scene is also left to settle.
    player.waitFor(path);
    return player.settle();
  }
  void chooseStage(const test::TestServer::Edit& prepare = {}) {
    player.enterLobby(prepare).tap("MissionButton");
    arriveAt("MissonCanvas").tap("Area1");
  }
  void setOut() {
    player.tap("Func_BattlePopup/Start");
    arriveAt("Explain").tap("Explain");
  }
  /// As far as the first hand.
  void enterBattle(const test::TestServer::Edit& prepare = {}) {
    chooseStage(prepare);
    setOut();
    awaitHand();
  }
  void awaitHand() {
    // A card can be there before it may be played, so this also waits for the card to be on and
    // for the player's turn.
    player.waitFor("Card1/0").waitUntil([this] { return firstCard().CardOn && battle().UserTurn; }, "a hand");
  }
  /// Plays the first card as one of `kind` and `percent`, up to the moment it lands.
  void play(BattleCardType kind, int percent) {
    awaitHand();
    // The dealt card is overwritten, so the result does not hang on what the deal brought.
    firstCard().Type = kind;
    firstCard().Value = percent;
    player.tap("Card1/0").waitForGone("Card1/0");
  }
  void winAtOnce() {
    // 10000 percent fells the monster in one strike.
    play(kPowerCard, 10000);
    arriveAt("BattleReward");
  }
  void quit() { player.tap("BattleMode/Exit").tap("ExitQuestion/Quit"); }
  void leaveResult() {
    player.tap("BattleReward/Ok");
    arriveAt("Area1");
  }
  void expectRefusalOnTheMap() {
    player.tap("AlertOk");
    arriveAt("Area1");
    // A refused report or retry must not leave the result open, nor anything that covers the map's
    // controls.
    EXPECT_FALSE(player.shows("BattleReward"));
    EXPECT_TRUE(player.canTap("Area1"));
    EXPECT_TRUE(player.canTap("BackButton"));
  }

  BattleMode& battle() { return *findComponent<BattleMode>("BattleMode"); }
  static std::vector<std::uint8_t> frame() {
    // Draws and reads back the whole picture, so that two equal frames prove that nothing visible
    // has moved.
    world().draw(true);
    return world().host().gpu.readPixels().pixels;
  }
  PreFab_BattleCard& firstCard() { return *player.find("Card1/0")->get<PreFab_BattleCard>(); }
  std::size_t count(const char* path) { return server.requests(path).size(); }
};

TEST_F(Battle, IsWonByHandAndOpensTheNextLevel) {
  chooseStage();
  player.tap("Func_BattlePopup/Start");
  arriveAt("Explain").wait(1).snapshot("battle-introduction");
  EXPECT_EQ(player.text("Explain/Title"), "しおり広場");
  player.tap("Explain").waitFor("BattleMode/Ready").wait(2).snapshot("battle-ready");
  awaitHand();
  player.snapshot("battle-hand");
  EXPECT_TRUE(player.heard("bgm_battle"));

  while (battle().monsterHp > 0) {
    awaitHand();
    player.tap("Card1/0").waitForGone("Card1/0");
  }
  player.waitFor("Popup_BattleEnd").wait(1).snapshot("battle-won");
  // The end of the battle is shown before the victory is reported, so the gold read next is still
  // the amount without the reward.
  EXPECT_EQ(count(kWon), 0u);
  const int gold = player.gold();
  arriveAt("BattleReward").wait(0.4f).snapshot("battle-result");
  EXPECT_GT(player.gold(), gold);
  EXPECT_EQ(player.gold(), server.player().gold);
  EXPECT_EQ(player.record().getCharExp(1007), server.player().amity[1007].points);
  EXPECT_EQ(player.record().getBattleClearCount(1), 1);
  EXPECT_TRUE(player.heard("episode-ni-42"));

  leaveResult();
  EXPECT_TRUE(player.record().getBattleChapLevelOpen(1));
  EXPECT_EQ(count(kWon), 1u);
  EXPECT_EQ(count(kLost), 0u);
}

TEST_F(Battle, ShowsHitsCriticalsWoundsAndHeals) {
  enterBattle();
  // Enough health for the monster to outlive both strikes; its own critical hits are ruled out and
  // its heal is fixed, so that the sums below come out exactly.
  battle().monsterHp = battle().monster.hp_max = 3000;
  battle().monster.critical = -1;
  battle().monster.heal = 7;
  const int power = battle().userDmg;

  play(kPowerCard, 100);
  player.snapshot("battle-hit");
  EXPECT_EQ(battle().monsterHp, 3000 - 2 * power);
  play(kCriticalCard, 100);
  player.snapshot("battle-critical");
  EXPECT_TRUE(player.shows("OverMonster/Critical"));

  player.waitFor("OverPlayer/Wound").wait(0.15f).snapshot("battle-wound");
  EXPECT_EQ(battle().userHp, battle().userHpMax - battle().monster.attack);
  // Each card of 100 percent strikes for twice the player's power, so two cost 4 * power, and the
  // monster's turn gives 7 back.
  EXPECT_EQ(battle().monsterHp, 3000 - 4 * power + 7);

  play(kHealCard, 50);
  player.wait(0.1f).snapshot("battle-heal");
  // The heal brings the player back to full health and not past it.
  EXPECT_EQ(player.text("UserHp"), fmt::format("{0} / {0}", battle().userHpMax));
}

TEST_F(Battle, AHandTakesOneTapAndNoneInTheMonstersTurn) {
  enterBattle();
  // The second tap follows at once and must be ignored, so only one damage number may fly.
  player.tap("Card1/0").tap("Card2/0").wait(1);
  EXPECT_EQ(player.findAll("OverMonster/Damege_number").size(), 1u);

  player.waitUntil([this] { return !battle().UserTurn; });
  const int monsterHp = battle().monsterHp;
  player.tap("Card1/0").waitUntil([this] { return battle().UserTurn; });
  EXPECT_EQ(battle().monsterHp, monsterHp);
}

TEST_F(Battle, AutoModeWinsWithTwoCardsAndStaysOnForTheRetry) {
  enterBattle([](server::Player& account) { account.cards = {{5001, {1, 1}}, {5002, {1, 1}}}; });
  EXPECT_TRUE(player.shows("Card2/0"));
  EXPECT_FALSE(player.shows("Card3/0"));
  player.tap("Auto").wait(1).snapshot("battle-auto");
  arriveAt("BattleReward");

  // The level-ups that the first victory queued must outlast the retry, neither shown early nor
  // lost.
  const auto queued = LevelRewardData::List_Levelup.size();
  player.tap("BattleReward/Retry");
  arriveAt("BattleMode/Ready");
  EXPECT_EQ(LevelRewardData::List_Levelup.size(), queued);
  EXPECT_EQ(battle().monsterHp, battle().monster.hp_max);
  EXPECT_EQ(server.player().battle, (server::Battle{1, 1007}));
  // No card is tapped here: the second result can only come if auto mode is still on.
  arriveAt("BattleReward");
  EXPECT_EQ(count(kWon), 2u);
  EXPECT_EQ(server.player().areaClears[1], 2);
}

TEST_F(Battle, IsLostWithoutCardsAndCannotBeRetriedWithoutAether) {
  // With no cards there is no hand to play, so the monster wears the player down to zero.
  chooseStage([](server::Player& account) { account.cards.clear(); });
  setOut();
  player.waitUntil([this] { return battle().userHp == 0; }, "the defeat");
  // Only now that the battle has begun, since setting out has its price too. The aether is one
  // short, and its refill step starts afresh, so that time already run does not make up the
  // difference.
  server.editPlayer([this](server::Player& account) {
    account.aether = kAetherToFight - 1;
    account.aetherStepStart = server.now();
  });
  arriveAt("BattleReward").snapshot("battle-defeat");
  EXPECT_EQ(player.picture("BattleReward/Portrait"), "1302");
  EXPECT_FALSE(player.canTap("BattleReward/Retry"));
  leaveResult();
  EXPECT_FALSE(player.record().getBattleChapLevelOpen(1));
  EXPECT_EQ(count(kLost), 1u);
}

TEST_F(Battle, BothQuitQuestionsHoldTheGaugeAndQuittingIsALoss) {
  struct Question {
    void (*ask)(test::Driver&);
    const char* stay;
    const char* snapshot;
  };
  // The exit button asks whether to leave the battle, the back key whether to leave the game.
  const Question questions[] = {
      {[](test::Driver& asker) { asker.tap("BattleMode/Exit"); }, "ExitQuestion/Stay", "battle-exit"},
      {[](test::Driver& asker) { asker.back(); }, "NoticeCancel", "battle-back-key"},
  };
  enterBattle();
  for (const Question& question : questions) {
    SCOPED_TRACE(question.stay);
    question.ask(player.wait(1));
    const float gauge = battle().MonsterTurn->fillAmount();
    player.wait(10).snapshot(question.snapshot).tap(question.stay).frames(2);
    // The gauge must go on from where it stood: the two frames after the answer may move it a
    // little, but the ten seconds under the question may not count.
    EXPECT_GT(battle().MonsterTurn->fillAmount(), gauge);
    EXPECT_LT(battle().MonsterTurn->fillAmount(), gauge + 0.05f);
  }

  quit();
  arriveAt("BattleReward");
  // Two questions answered with staying have reported nothing; only the real exit counts as a
  // loss.
  EXPECT_EQ(count(kLost), 1u);
}

// A card played just before a question, or just struck, waits with the rest of the battle for the answer.
TEST_F(Battle, NothingOfTheBattleMovesUnderEitherQuitQuestion) {
  struct Question {
    void (*ask)(test::Driver&);
    const char* stay;
  };
  const Question questions[] = {
      {[](test::Driver& asker) { asker.tap("BattleMode/Exit"); }, "ExitQuestion/Stay"},
      {[](test::Driver& asker) { asker.back(); }, "NoticeCancel"},
  };
  struct Moment {
    float afterTap;
    const char* what;
  };
  // While the card flashes; and once it has struck, its number and hit flying and the hand going out.
  const Moment moments[] = {{0, "flashing"}, {0.52f, "struck"}};
  enterBattle();
  // Health that no strike here can use up, and a delay that keeps the monster from its turn, so
  // that only the card can change the numbers or the picture.
  battle().monsterHp = battle().monster.hp_max = 300'000;
  battle().monster.delay = 600'000;
  for (const Question& question : questions) {
    for (const Moment& moment : moments) {
      SCOPED_TRACE(fmt::format("{} {}", question.stay, moment.what));
      awaitHand();
      firstCard().Type = kCriticalCard;
      firstCard().Value = 100;
      player.tap("Card1/0").wait(moment.afterTap);
      // Read after the wait, so at the first moment the strike is still to come, and at the second
      // it is already taken off.
      const int monsterHp = battle().monsterHp;
      // The question has come up by then; what moves after is the battle's.
      question.ask(player);
      player.wait(0.5f);
      const auto asked = frame();
      const int monsterHpAsked = battle().monsterHp;
      const auto numbers = player.findAll("OverMonster/Damege_number").size();
      player.wait(3);
      EXPECT_TRUE(frame() == asked) << "the battle moved under the question";
      EXPECT_EQ(battle().monsterHp, monsterHpAsked);
      EXPECT_EQ(player.findAll("OverMonster/Damege_number").size(), numbers);
      // The played card must still be there, for its way out is held too.
      EXPECT_TRUE(player.shows("Card1/0"));

      player.tap(question.stay).waitForGone("Card1/0").waitForGone("OverMonster/Damege_number");
      const int strike = 2 * battle().userDmg - battle().monster.def;
      // With a power of 100 and a defence of 10, a strike takes 190. It is due after the answer
      // only if the card was still flashing when the question came.
      EXPECT_EQ(battle().monsterHp, monsterHp - (moment.afterTap > 0 ? 0 : strike));
      EXPECT_FALSE(player.shows("OverMonster/HitAnimation"));
    }
  }
}

TEST_F(Battle, TheReadyPresentationWaitsUnderTheQuitQuestion) {
  chooseStage();
  setOut();
  player.waitFor("BattleMode/Ready").wait(1).back().wait(0.5f);
  const auto asked = frame();
  player.wait(4);
  EXPECT_TRUE(frame() == asked) << "the presentation moved under the question";
  // The fight itself may not begin behind the question.
  EXPECT_FALSE(battle().BattleMondeOn);
  player.tap("NoticeCancel");
  awaitHand();
}

TEST_F(Battle, TheFirstOutcomeIsTheOnlyOne) {
  // A deadly card is still flashing when the player quits.
  enterBattle();
  battle().monsterHp = 1;
  player.tap("Card1/0").wait(0.35f);
  // Called directly, as the quit question would hold the card and the two outcomes could not meet.
  battle().QuickExit();
  arriveAt("BattleReward");
  EXPECT_EQ(count(kLost), 1u);
  EXPECT_EQ(count(kWon), 0u);
  EXPECT_FALSE(player.record().getBattleChapLevelOpen(1));

  // The player quits while the monster is falling.
  player.tap("BattleReward/Retry").waitFor("BattleMode/Ready");
  play(kPowerCard, 10000);
  battle().QuickExit();
  arriveAt("BattleReward");
  // The first half's loss is still the only one, and the victory stands although the player quit
  // before its result was shown.
  EXPECT_EQ(count(kLost), 1u);
  EXPECT_EQ(count(kWon), 1u);
}

TEST_F(Battle, ARefusedReportLeadsBackToTheMapAndClearsNothingNew) {
  enterBattle();
  // The victory is real on the screen, but the server turns its report down, so the record must
  // not open the next level.
  server.fail(kWon, Fault::refusal());
  play(kPowerCard, 10000);
  expectRefusalOnTheMap();
  EXPECT_FALSE(player.record().getBattleChapLevelOpen(1));

  player.tap("Area1");
  setOut();
  // This victory is accepted and opens the level, which the refused one after it must not close
  // again.
  winAtOnce();
  player.tap("BattleReward/Retry").waitFor("BattleMode/Ready");
  // A reply that holds nothing but a bad result code must end on the map just as a refusal does.
  server.fail(kWon, Fault::onlyResult(server::kInvalid));
  play(kPowerCard, 10000);
  expectRefusalOnTheMap();
  EXPECT_TRUE(player.record().getBattleChapLevelOpen(1));
}

TEST_F(Battle, ARefusedRetryLeadsBackToTheMap) {
  enterBattle();
  quit();
  // The retry begins with a request to start the battle, and that is what is refused here.
  server.fail(kStart, Fault::refusal());
  player.tap("BattleReward/Retry");
  expectRefusalOnTheMap();

  // After the refusal the stage can still be entered and won from the map.
  player.tap("Area1");
  setOut();
  winAtOnce();
}

TEST_F(Battle, FollowsItsStoryAndLeavesTheCurtainInStep) {
  // With levels 1 and 2 cleared, the next is level 3, which has a story before its battle.
  chooseStage([](server::Player& account) { account.clearedLevels = {1, 2}; });
  player.tap("Func_BattlePopup/Start");
  readToTheEnd(player);
  // An impatient reader is still tapping when the introduction arrives.
  player.waitFor("Explain").tapScreen().wait(2).snapshot("battle-after-story").tap("Explain");
  awaitHand();
  player.snapshot("battle-after-story-hand");
  EXPECT_EQ(battle().Stagelevel, 3);
  winAtOnce();
  leaveResult();
  EXPECT_TRUE(player.canTap("Area1"));
  player.tap("BackButton").waitFor("MissionButton");
  EXPECT_TRUE(player.settle().canTap("MissionButton"));
}

TEST_F(Battle, EveryStageCanBeFoughtAndItsTextsFit) {
  enterBattle();
  const UserData& record = player.record();
  const auto introduction = findComponent<Explain>("Explain");
  const auto expectFit = [](const Ref<Text>& label, const std::vector<int>& texts) {
    // An empty list would pass the loop unseen, so a stage without texts is itself a failure.
    EXPECT_FALSE(texts.empty());
    for (const int text : texts) {
      setUiText(label, text);
      EXPECT_FALSE(label->overflows()) << text;
    }
  };
  constexpr int kWednesdaysTeammate = 3;
  for (const auto& area : record.tB_MAPC.TB_MAP) {
    for (int level = area.lv_min; level <= area.lv_max; ++level) {
      // The running battle is switched from stage to stage in place, without going back to the
      // map.
      battle().setBattleMode(area.stage, level, kWednesdaysTeammate);
      expectFit(introduction->ExplainTxt, stageTips(record, area.stage, level));
    }
    for (const auto* monster : monstersOf(record, area.stage)) {
      expectFit(battle().MonsterTxt, {monster->name});
      expectFit(battle().TextbarText, monsterLines(record, monster->text));
    }
  }
  // The loops have left the battle set to the last level of the last area, whose background is
  // drawn now.
  battle().backGroundsetting();
  player.frames(1).snapshot("battle-last-stage");
  EXPECT_TRUE(player.shows("BonusDay"));
  EXPECT_TRUE(player.shows("Shield"));
}

TEST_F(Battle, GoesOnWithoutTipsOrLines) {
  chooseStage();
  // Cleared between choosing the stage and setting out, so that the introduction and the battle
  // both find their tables empty.
  player.record().tB_MAP_INFOC.TB_MAP_INFO.clear();
  player.record().tB_BATTLE_DIRTEXTC.TB_BATTLE_DIRTEXT.clear();
  setOut();
  awaitHand();
  player.wait(5);
  // With no line to say, the text bar stays folded to no height.
  EXPECT_EQ(battle().TextBar->object().scale.y, 0);
  winAtOnce();
}

TEST_F(Battle, LevelUpsFollowTheResultOneAfterAnother) {
  enterBattle([](server::Player& account) { account.user = {3, 0}; });
  // Done after login, as the thresholds come from the player's record. Both the player and the
  // teammate stand one point below their next level, so the victory lifts both and queues two
  // level-ups.
  server.editPlayer([this](server::Player& account) {
    account.user.points = experienceNeeded(player.record(), 3) - 1;
    account.amity[1007].points = amityNeeded(player.record(), 1) - 1;
  });
  winAtOnce();
  EXPECT_EQ(LevelRewardData::List_Levelup.size(), 2u);
  leaveResult();
  player.waitFor("AmityUp0");
  // The second level-up waits until the first is dismissed, and the queue is empty once the last
  // popup is up.
  EXPECT_FALSE(player.shows("Popup_Reward"));
  player.tap("AmityUp0/Ok").tap("Popup_Reward/Ok").waitFor("Popup_CharOpen");
  EXPECT_TRUE(LevelRewardData::List_Levelup.empty());
}

}  // namespace
}  // namespace game
