/*
 * Covers the lobby screen itself: its header, bubbles, star, daylight, badges, modes and the ways
 * in and out. The tests set up the server's account or clock, enter the lobby, and then look at
 * the screen, the player's record and the requests the server received. Changes on the server
 * reach the lobby only when it asks, so helpers either wait for its regular poll or prompt it
 * directly. Where order matters, a test holds or refuses a reply to place it before or after the
 * player's next step.
 */
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/scene_data.h"
#include "lobby/hide_canvas.h"
#include "lobby/lobby_screen.h"
#include "lobby/scenery/touch_effect.h"
#include "story/dialog/dialog_box.h"
#include "support/journey.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class LobbyJourney : public Journey {
 protected:
  MainCanvasSc& lobby() { return player.the<MainCanvasSc>(); }

  /// Sets the server's and the device's clocks to that time of the first day.
  void setClocks(std::chrono::seconds time) {
    // Keeps the date of kStartTime and replaces the time of day, so 23h + 59min is one minute
    // before that day's midnight.
    server.setTime(std::chrono::floor<std::chrono::days>(server.kStartTime) + time);
  }

  // Waits for a poll that starts after this call, by watching the log's count rise. Coarse frames
  // make the wait of up to 101 seconds cheap, and the former frame time is put back afterwards.
  // The longer patience remains in force for the rest of the test.
  void awaitPoll() {
    const int polls = log.count("Requset to Server : floatingData");
    const float frameTime = std::exchange(player.frameTime, 0.25f);
    player.patience = 101;
    player.waitUntil([&] { return log.count("Requset to Server : floatingData") > polls; }, "the poll");
    player.frameTime = frameTime;
    player.settle();
  }

  /// A bubble of the first table row that gives this item.
  server::Bubble bubbleOf(int item, int amount) {
    // The match is dereferenced at once, so the item must have a row in the table.
    const auto& rows = player.record().tB_FLOATINGC.TB_FLOATING;
    return {firstMatch(rows, [item](const auto& row) { return row.item_id == item; })->idx, amount};
  }

  // Replaces the bubbles on offer instead of adding to them. The next one is put off until a day
  // after the start so that the server does not mix in its own, and the flag makes the lobby fetch
  // the offer without waiting for a poll.
  void offerBubbles(const std::map<int, server::Bubble>& bubbles) {
    server.editPlayer([&](server::Player& p) {
      p.bubbles = bubbles;
      p.nextBubble = server::Time(server.kStartTime + 24h);
    });
    lobby().floatingtest = true;
    player.settle();
  }

  bool backgroundIs(int id) {
    // Relies on two loads of the same path comparing equal.
    return lobby().BackGround->sprite == loadSprite(fmt::format("PatchRes/BackGrounds/{}", id));
  }
};

TEST_F(LobbyJourney, TheHeaderShowsTheRecordAndCountsAetherUpToItsMost) {
  player.enterLobby([](server::Player& p) {
    p.user = {7, 100};
    p.amity[1007] = {3, 60};
    p.gold = 24500;
  });
  EXPECT_EQ(player.text("UserInfoButton/Level"), "Lv.7");
  EXPECT_EQ(player.text("MainUi/Gold"), "24500");
  EXPECT_EQ(player.text("FavourButton/Level"), "3");
  player.snapshot("lobby-day");

  UserData& record = player.record();
  const int most = record.getmaxaether(), step = record.getaetherRegentAmt();
  // Starts one point below a full step from the top. With a most of 100 and a step of 5, the count
  // would go from 94 to 99 and then stop at 100 instead of 104, which also ends the countdown.
  record.Set_ethir(most - step - 1);
  player.waitFor("MainUi/Countdown").waitUntil([&] { return record.Get_ethir() == most - 1; });
  player.waitForGone("MainUi/Countdown");
  EXPECT_EQ(player.text("MainUi/Aether"), fmt::format("{}/", most));
}

TEST_F(LobbyJourney, LargeAmountsAndEveryHintAndLineFit) {
  player.enterLobby([](server::Player& p) {
    p.user.level = 20;
    p.gold = 9'999'999;
    p.ther = 99'999;
  });
  UserData& record = player.record();
  record.Set_ethir(999'999);
  // The tap brings up the hint's text field, which the loop below fills with every hint in turn.
  player.tap("StarButton").snapshot("lobby-rich");
  for (const auto& row : record.tB_FLOATING_TEXTC.TB_FLOATING_TEXT) {
    setUiText(lobby().StarExplainText, row.text);
    player.expectTextsFit();
  }

  // Empties the box first, so that each line is measured alone. The single frame lets the new text
  // be laid out before it is checked.
  const auto expectFit = [this, box = player.find("Chatbox")](const std::string& line) {
    box->destroyChildren();
    showDialog(*box, kTalkBox, line, "");
    player.frames(1).expectTextsFit();
  };
  for (const auto& row : record.tB_CHARACTER_RESPONDC.TB_CHARACTER_RESPOND) {
    const std::string* line = textById(record.tB_TEXT_LIVEC.TB_TEXT_LIVE, row.comment);
    // Stops here on a missing text, since the next line dereferences the pointer.
    ASSERT_TRUE(line) << row.comment;
    expectFit(*line);
  }
  for (const auto& row : record.tB_OFFICE_DIRECTC.TB_OFFICE_DIRECT) expectFit(uiText(row.comment));
}

// Without a curve row the header keeps what it shows, and the amity gauge, which has nothing to divide by,
// empties.
TEST_F(LobbyJourney, GaugesWithoutACurveRow) {
  player.enterLobby([](server::Player& p) { p.user.points = p.amity[1007].points = 10; });
  const float fill = lobby().UserExp->fillAmount();
  const std::string percent = lobby().exptxt->text();
  // A gauge that was empty to begin with could not show that it kept its value.
  ASSERT_GT(fill, 0);
  player.record().tB_LEVELUP_AMITYC.TB_LEVELUP_AMITY.clear();
  lobby().setPointData();
  lobby().refreshamity();
  EXPECT_EQ(lobby().UserExp->fillAmount(), fill);
  EXPECT_EQ(lobby().exptxt->text(), percent);
  EXPECT_EQ(player.text("FavourButton/Percent"), "0%");
}

TEST_F(LobbyJourney, BubblesKeepTheirPlacesAndPayOnce) {
  player.enterLobby();
  offerBubbles({{1, bubbleOf(server::kGold, 150)}});
  const Vec2 place = lobby().List_floating.at(0).obj->position;
  // The second offer puts a different bubble in place of the first, and it must appear at the same
  // spot to within 3 units.
  offerBubbles({{2, bubbleOf(server::kGold, 150)}});
  const Ref<Object> bubble = lobby().List_floating.at(0).obj;
  EXPECT_NEAR(bubble->position.x, place.x, 3);
  EXPECT_NEAR(bubble->position.y, place.y, 3);

  const int gold = player.gold();
  // Both taps go to the same object, held by reference, so the second arrives while the bubble is
  // already being collected. It must neither send a request nor add gold.
  player.tap(bubble).tap(bubble).snapshot("lobby-bubble");
  EXPECT_EQ(player.text("Numbering"), "150");
  player.waitForGone("PreFab_Floating");
  EXPECT_EQ(server.requests("/user/userfloatingreward").size(), 1u);
  EXPECT_EQ(player.text("MainUi/Gold"), std::to_string(gold + 150));
  EXPECT_TRUE(player.heard("sfx_gold"));
}

TEST_F(LobbyJourney, TheTalkBoxIsDrawnOverTheBubbles) {
  player.enterLobby();
  offerBubbles({{1, bubbleOf(server::kGold, 150)}});
  player.tap("TalkButton").waitFor("Chatbox/PreFab_Story_Dialog_Type6");
  std::vector<const Object*> order;
  // Records the order in which the canvas really draws its graphics. What comes later covers what
  // came before, so the balloon needs the higher index.
  player.find("MainCanvas")
      ->get<Canvas>()
      ->visit(Canvas::Pass::kDraw, [&](Graphic& graphic, const Rect&, const Painter::State&) {
        order.push_back(&graphic.object());
      });
  const auto place = [&](std::string_view path) {
    return std::ranges::find(order, player.find(path).get()) - order.begin();
  };
  EXPECT_LT(place("PreFab_Floating/Picture"), place("Chatbox/PreFab_Story_Dialog_Type6/Balloon"));
}

TEST_F(LobbyJourney, NewBubblesDoNotStartOnTopOfEachOther) {
  player.enterLobby();
  // Compares areas on the screen, because a rect is local to its own object and two of them cannot
  // be set against each other directly.
  const auto onScreen = [](const Ref<Object>& bubble) { return toScreen(*bubble).bounds(bubble->rect()); };
  Request::CReqUserFloating offer;
  for (int slot = 1; slot <= 3; ++slot) offer.userfloating.push_back({.slotno = slot, .floatingidx = slot});
  // One round without an overlap would prove little, so the three bubbles are cleared and placed
  // anew 20 times. Each round compares every pair once.
  for (int round = 0; round < 20; ++round) {
    lobby().Floating({});
    lobby().Floating(offer);
    const auto bubbles = player.findAll("PreFab_Floating");
    ASSERT_EQ(bubbles.size(), 3u);
    for (size_t i = 0; i < bubbles.size(); ++i) {
      for (size_t j = i + 1; j < bubbles.size(); ++j) {
        EXPECT_FALSE(onScreen(bubbles[i]).overlaps(onScreen(bubbles[j]))) << "round " << round;
      }
    }
  }
}

TEST_F(LobbyJourney, ARefusedBubbleSaysSoAndComesBack) {
  player.enterLobby();
  offerBubbles({{1, bubbleOf(server::kGold, 150)}});
  const int gold = player.gold();
  // The refusal is used up by the first tap. After three seconds the bubble is back, and the
  // second tap earns its 150 once.
  server.fail("/user/userfloatingreward", Fault::refusal());
  player.tap("PreFab_Floating").tap("AlertOk").wait(3).tap("PreFab_Floating");
  EXPECT_EQ(player.settle().gold(), gold + 150);
}

TEST_F(LobbyJourney, CardCountsAreCopiedAfterTheirBubbleHasGone) {
  constexpr int kMemoryCard = 4021;
  player.enterLobby();
  offerBubbles({{1, bubbleOf(kMemoryCard, 2)}});
  const int count = player.record().Get_CardCount(kMemoryCard);
  // Holding the card list makes the bubble disappear before the new count arrives. The copy must
  // therefore not depend on the bubble's object still being there.
  server.fail("/user/usercard", Fault::hold());
  player.tap("PreFab_Floating").waitForGone("PreFab_Floating");
  server.release();
  player.waitUntil([&] { return player.record().Get_CardCount(kMemoryCard) == count + 2; }, "the new count");
}

TEST_F(LobbyJourney, TheStarGivesAHintAndChangesAtMidnight) {
  setClocks(23h + 59min);
  player.enterLobby().snapshot("lobby-night");
  player.tap("StarButton").wait(1).snapshot("lobby-hint");
  EXPECT_TRUE(player.heard("sfx_star5"));
  EXPECT_NE(player.text("StarExplain"), "");
  // Together with the earlier second this makes 3.6, by which time the hint must have gone.
  player.wait(2.6f);
  EXPECT_FALSE(player.shows("StarExplain"));

  // The clock stands shortly before midnight, so waiting for the next poll carries the lobby into
  // the new day and its other star.
  awaitPoll();
  EXPECT_EQ(player.picture("StarButton/Star"), "star4");
}

TEST_F(LobbyJourney, DayTurnsToNightWithTheBell) {
  // One minute before dusk: the background is still 1039, and the poll that follows finds the
  // evening and changes it to 1012.
  setClocks(17h + 59min);
  player.enterLobby([](server::Player& p) { p.user.level = 2; });
  EXPECT_TRUE(backgroundIs(1039));
  awaitPoll();
  player.waitFor("GroundEff").waitForGone("GroundEff");
  EXPECT_TRUE(backgroundIs(1012));
  EXPECT_TRUE(player.heard("sfx_templebell"));
  EXPECT_EQ(player.find("Evening")->get<SpriteRenderer>()->color.a, 0) << "it was created before dusk";
}

TEST_F(LobbyJourney, TheVeilOfEveningThickensByTheMinute) {
  setClocks(18h + 30min);
  player.enterLobby();
  // Holds a reference to the live colour, so the second reading sees the change without finding
  // the object again.
  const Color& veil = player.find("Evening")->get<SpriteRenderer>()->color;
  // The values fit 255 times the minutes past the hour over 60, cut to a whole number: 30 minutes
  // give 127 and 59 give 250.
  EXPECT_FLOAT_EQ(veil.a, 127 / 255.f);
  setClocks(18h + 59min);
  player.frames(1);
  EXPECT_FLOAT_EQ(veil.a, 250 / 255.f);
}

TEST_F(LobbyJourney, TheInterfaceHidesAndReturns) {
  player.enterLobby().tap("HideButton").tapScreen().wait(0.6f).snapshot("lobby-hidden");
  EXPECT_EQ(lobby().MainUi->tint.a, 0) << "a tap during the fade does nothing";
  EXPECT_FALSE(lobby().OnLobby);
  EXPECT_FALSE(player.canTap("MailButton"));

  // A tap counts again once the fade is over. Both the visible tint and the lobby's active state
  // have to return, as buttons shown without the latter would be of no use.
  player.tap("HideButs").waitForGone("HideButs");
  EXPECT_EQ(lobby().MainUi->tint.a, 1);
  EXPECT_TRUE(lobby().OnLobby);
  EXPECT_TRUE(player.canTap("MailButton"));
}

TEST_F(LobbyJourney, TheHideCanvasPutsItselfAwayOnceItsElementsAreBack) {
  player.enterLobby();
  loadSceneAdditive("Scene_Load_Hide");
  player.frames(1);
  const Ref<Canvas_Hide> canvas = player.the<SceneData>().Get_Canvas_Hide();
  EXPECT_FALSE(canvas->shown());
  canvas->setActive(true);
  // The first toggle sends the elements away and the second brings them back. Waiting for NowState
  // in between makes sure that the first has finished.
  player.tap("HideCanvas/ToggleButton").waitUntil([&] { return canvas->NowState; });
  player.tap("HideCanvas/ToggleButton").waitForGone("HideCanvas");
}

TEST_F(LobbyJourney, AnInvasionWithoutAMonsterLeavesTheLobbyAsItWas) {
  player.enterLobby([](server::Player& p) { p.user.level = 2; });
  player.record().tB_MONSTER_INVASIONC.TB_MONSTER_INVASION.clear();
  server.editPlayer([now = server.now()](server::Player& p) { p.invasionEnds = now + 1h; });
  awaitPoll();
  // Shows that the server did report an invasion; without this the checks below would pass even if
  // nothing had happened.
  ASSERT_EQ(log.count("monsterinvastion state : 1"), 1);
  EXPECT_TRUE(lobby().OnLobby);
  EXPECT_TRUE(player.canTap("MissionButton"));
  EXPECT_EQ(player.record().getMonsterInvasionState(), 0);
}

TEST_F(LobbyJourney, AnInvasionReportedLateWaitsForThePlayersReturn) {
  player.enterLobby([](server::Player& p) { p.user.level = 2; });
  server.editPlayer([now = server.now()](server::Player& p) { p.invasionEnds = now + 1h; });
  // The hold has to be set before the check is sent. The answer then arrives on the mission
  // screen, where the popup must not open, and the news has to be kept until the player is back in
  // the lobby.
  server.fail("/user/usermonsterinvasion", Fault::hold());
  lobby().InvasionCheck();
  player.tap("MissionButton").waitFor("Area1");
  server.release();
  player.settle();
  EXPECT_FALSE(player.shows("Popup_Monsterinvation"));
  player.tap("MainCanvas/BackButton").waitFor("Popup_Monsterinvation");
}

TEST_F(LobbyJourney, BadgesFollowMailAndAlbumOnEachReturn) {
  player.enterLobby();
  EXPECT_TRUE(player.shows("MailButton/New2"));
  EXPECT_TRUE(player.shows("AlbumButton/New1"));
  EXPECT_TRUE(player.shows("EventButton/New3"));

  // A copy, because the entries are marked as seen on the server while the player's own record
  // lives on.
  const std::vector<int> album = player.record().userData_Album.idx;
  server.editPlayer([&](server::Player& p) {
    for (auto& [id, mail] : p.mail) mail.read = true;
    p.seenAlbumEntries.insert(album.begin(), album.end());
  });
  // A refused list tells nothing, so the badge stays as it was.
  server.fail("/user/usermail", Fault::refusal());
  player.tap("MissionButton").tap("MainCanvas/BackButton");
  player.settle();
  // One request came from entering the lobby and one from the first return, so the refusal really
  // was the answer to the latter.
  EXPECT_EQ(server.requests("/user/usermail").size(), 2u);
  EXPECT_TRUE(player.shows("MailButton/New2"));

  player.tap("MissionButton").tap("MainCanvas/BackButton");
  player.settle();
  EXPECT_FALSE(player.shows("MailButton/New2"));
  EXPECT_FALSE(player.shows("AlbumButton/New1"));
}

TEST_F(LobbyJourney, TheOpenMissionTabIgnoresAnotherTap) {
  player.enterLobby().tap("MissionButton").tap("OfficeTab");
  player.settle().snapshot("lobby-mission-frame");
  EXPECT_TRUE(backgroundIs(1125));
  player.tap("OfficeTab");
  // No loading canvas means that the second tap on the open tab did not load its scene again.
  EXPECT_FALSE(player.shows("SceneLodingCanvas"));
  player.tap("EpisodesTab");
  player.settle();
  EXPECT_TRUE(backgroundIs(1183));
}

TEST_F(LobbyJourney, EachModeLeavesItsOwnWaysOut) {
  player.enterLobby();
  const std::pair<int, std::vector<std::string>> cases[] = {
      {kModeMenuScreen, {"UserInfoButton", "HomeButton", "NecklaceButton"}},
      {kModeAlbum, {"UserInfoButton", "BackButton"}},
      {kModeCostume, {"BackButton"}},
      {kModeCount, {"BackButton"}},
      {kModeInvasion, {}},
      {kModeMission, {"UserInfoButton", "BackButton", "OfficeTab"}},
  };
  for (const auto& [mode, expected] : cases) {
    // Goes back to the lobby's own mode before each case, so that what is reachable does not
    // depend on the mode tested before.
    lobby().Set_MainCanvas(true, kModeLobby);
    lobby().Set_MainCanvas(false, mode);
    std::vector<std::string> reachable;
    // The order of this list decides the order in reachable, so the expected lists above have to
    // follow it.
    for (const char* button : {"UserInfoButton", "HomeButton", "NecklaceButton", "BackButton", "OfficeTab",
                               "MissionButton", "MailButton", "CostumeButton", "TalkButton"}) {
      if (player.canTap(button)) reachable.push_back(button);
    }
    EXPECT_EQ(reachable, expected) << "mode " << mode;
    if (mode == kModeMenuScreen) player.snapshot("lobby-menu-frame");
  }
}

TEST_F(LobbyJourney, NoEventIsANoticeAndNothingElse) {
  player.enterLobby();
  // The reply carries a result of 0 and no list, which must lead to a plain notice and leave the
  // lobby usable.
  server.fail("/special_event_list", Fault::onlyResult(0));
  player.tap("EventButton").waitForText("イベントはありません").tapText("OK");
  EXPECT_TRUE(player.canTap("MissionButton"));
}

TEST_F(LobbyJourney, ThereIsOneTouchEffectHoweverOftenThePlayerLogsIn) {
  // Going back and logging in again enters the lobby a second time, which would leave two effect
  // canvases if each entry added its own.
  player.enterLobby().the<SceneData>().BackScene();
  player.frames(2);
  player.logIn().wait(1).tapScreen();
  EXPECT_EQ(player.findAll("TouchEffectCanvas").size(), 1u);
  EXPECT_EQ(player.findAll("TouchEffect").size(), 1u);
  player.waitForGone("TouchEffect");
}

TEST_F(LobbyJourney, TheBackKeyAsksBeforeItQuits) {
  // The first press is answered with cancel and must change nothing; only the confirmed one asks
  // the device to quit.
  player.enterLobby().back().wait(0.5f).snapshot("quit-question").tap("NoticeCancel");
  EXPECT_FALSE(player.device().quitRequested());
  EXPECT_TRUE(player.canTap("MissionButton"));
  player.back().tap("ConfirmQuit");
  EXPECT_TRUE(player.device().quitRequested());
}

}  // namespace
}  // namespace game
