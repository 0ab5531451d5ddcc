// The script player, on scripts written for the purpose.

#include "story/player/script_player.h"

#include "core/data/user_data.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/scene_data.h"
#include "support/journey.h"

namespace game {
namespace {

constexpr int kMio = 3007, kKohaku = 3008, kInkDrop = 7001;
constexpr const char* kReport = "/user/userstoryreadcomplete";

// Runs the StoryMode scene on rows that a test supplies in place of the loaded story table.
class ScriptPlayer : public Journey {
 protected:
  /// Rows without a sequence number are numbered by their place.
  Story& play(std::vector<ScriptRow> rows, int number = 10003) {
    player.enterLobby([](server::Player& account) { account.stories[10003] = server::StoryState::Open; });
    for (int place = 1; ScriptRow & row : rows) {
      row.idx = number;
      row.BG = 1012;
      // A row's own number wins, but its place still counts: after {.sequence = 4} in second
      // place, an unnumbered third row gets 3.
      row.sequence = row.sequence ? row.sequence : place;
      ++place;
    }
    // The table must be in place before Load_StoryMode, which starts the scene that plays it.
    player.record().tB_UserData_StoryData1.TB_STORY_DATA1 = std::move(rows);
    SceneData& shell = *findComponent<SceneData>("SceneData");
    shell.lodingCanvas->raise();
    shell.Load_StoryMode(number, SceneData::kFromStoryList, 0, 0, 0);
    player.waitFor("StoryMode");
    player.settle();
    return player.the<Story>();
  }

  // The slot's actor must be drawn by a SkeletonAnimation. kInkDrop has a SpriteRenderer instead,
  // so it cannot be asked for its face this way.
  SkeletonAnimation& faceIn(const std::string& slot) {
    return *player.find(slot + "/0/Face")->get<SkeletonAnimation>();
  }
  int timesHeard(const char* name) { return std::ranges::count(player.sounds(), name); }
};

TEST_F(ScriptPlayer, ActorsChangeOnlyWhereARowDiffers) {
  const Story& story = play({
      {.actor1 = kMio, .face1 = 1401, .emotion1 = 2, .actor4 = 3005},
      {.actor1 = kKohaku, .face1 = 1401, .actor2 = kMio, .face2 = 11402, .actor3 = kInkDrop},
      {.actor2 = kInkDrop},
  });
  EXPECT_EQ(story.List_Story_Char.size(), 3u);
  EXPECT_TRUE(player.shows("A1/0/Emote"));
  // Kept across the taps to show that the same figure moves between slots and is not built anew.
  const Ref<Object> mio = player.find("A1/0");

  player.tapScreen();
  EXPECT_EQ(player.find("A2/0"), mio);
  // Both rows give slot 1 the code 1401, so the figure that newly enters it stays at 0000.
  EXPECT_EQ(faceIn("A1").animation(), "0000") << "the slot's code has not changed";
  // 11402 is 10000 for the light skin plus the animation 1402.
  EXPECT_EQ(faceIn("A2").animation(), "1402");
  EXPECT_EQ(faceIn("A2").skin(), "light");
  EXPECT_EQ(faceIn("A2").sortingOrder, 5);
  EXPECT_EQ(faceIn("A2").trackTime, mio->get<SkeletonAnimation>()->trackTime);
  EXPECT_FALSE(player.shows("A2/0/Emote"));

  player.tapScreen();
  // The third row leaves this actor out, and its figure is parked under ActorReady, where the
  // reference still finds it.
  EXPECT_EQ(mio->parent(), story.ActorReady);
  EXPECT_EQ(mio->get<SkeletonAnimation>()->sortingOrder, 2);
  EXPECT_EQ(story.A3->childCount(), 0);
  EXPECT_EQ(player.find("A2/0")->get<SpriteRenderer>()->sortingOrder, 5);
}

TEST_F(ScriptPlayer, BoxesPileUpAndSoundsPlayOnce) {
  play({
      {.speaker_ballon = 1, .speaker_name = 10007, .comment = 10002004, .sfx = "sfx_page"},
      {.speaker_ballon = 7, .sfx = "sfx_page"},
      {.speaker_ballon = 3, .speaker_name = 10008, .comment = 10002001},
      {},
  });
  // Two taps lead to the third row. Its box joins the first row's, the row between adds none, and
  // the sound that two successive rows name is heard once.
  player.tap("DialogArea").tap("DialogArea");
  EXPECT_EQ(player.find("Dialogs")->childCount(), 2);
  EXPECT_TRUE(player.shows("Dialogs/0/DownArrow"));
  EXPECT_FALSE(player.shows("Dialogs/1/DownArrow"));
  EXPECT_EQ(player.text("Dialogs/1/Name"), "ミオ");
  EXPECT_EQ(timesHeard("sfx_page"), 1);
}

TEST_F(ScriptPlayer, DelaysAndFadesHoldTheTapsAndAFadeGoesOnByItself) {
  const Story& story = play({{}, {.delay = 500}, {.effect = 2}, {.delay = 3000, .effect = 1}, {}});
  // Delays are in milliseconds: the second row holds for 0.5 seconds, so the tap at 0.3 is lost
  // and the one at 0.6 goes on to the fade, which in turn swallows the tap 0.45 seconds into it.
  player.tapScreen().wait(0.3f).tapScreen();
  EXPECT_EQ(story.NowSceneNumber, 2);
  player.wait(0.3f).tapScreen().wait(0.45f).tapScreen();
  EXPECT_EQ(story.NowSceneNumber, 3);
  EXPECT_GT(story.Effctobj->color.a, 0.8f);
  // No tap follows here, so it is the end of the fade that brings the fourth row.
  player.wait(0.9f);
  EXPECT_EQ(story.NowSceneNumber, 4);
  player.wait(3);
  EXPECT_EQ(story.NowSceneNumber, 4) << "the fade ended within the row's delay";
  EXPECT_FALSE(story.Effctobj->shown());
}

TEST_F(ScriptPlayer, ShakesComeToRestAtAnyFrameRate) {
  const float rates[] = {144, 60, 30, 17, 7, 3};
  std::vector<ScriptRow> rows(1);
  for (std::size_t i = 0; i < std::size(rates); ++i) {
    // Six rates with three effects make 18 shaking rows behind the plain first one, and the loops
    // below tap through them in this order.
    for (const int effect : {4, 8, 12}) rows.push_back({.effect = effect});
  }
  const Story& story = play(rows);
  for (const float rate : rates) {
    for (int shake = 0; shake < 3; ++shake) {
      // At 3 frames a second one frame lasts a third of a second, so the tap runs at 60 to let the
      // assertion catch the shake under way before the rate changes.
      player.frameTime = 1.f / 60;
      player.tapScreen();
      ASSERT_TRUE(story.set);
      player.frameTime = 1 / rate;
      player.waitUntil(
          [&] { return !story.ShakeBG && !story.ShakeChar && !story.offShakeBG && !story.offShakeChar; });
      EXPECT_FALSE(story.set);
      EXPECT_EQ(story.A1->position, Vec2(-2.14f, 603));
      EXPECT_EQ(story.BackGround->object().position, Vec2(0, 6.4f));
    }
  }
}

TEST_F(ScriptPlayer, TheLastRowInTableOrderEndsTheStoryOnce) {
  // The last row has a lower number than the one before it, so the end is shown to depend on the
  // place in the table and not on the highest sequence.
  Story& story = play({{.sequence = 1}, {.sequence = 4}, {.sequence = 3}});
  player.tapScreen().tapScreen();
  EXPECT_EQ(story.NowSceneNumber, 3);
  player.tapScreen();
  // The story is already ending; one more step must neither move it nor send a second report.
  story.Nextfun();
  player.waitFor("Func_StoryEnd");
  player.settle();
  EXPECT_EQ(story.NowSceneNumber, 3);
  EXPECT_EQ(server.requests(kReport).size(), 1u);
}

TEST_F(ScriptPlayer, AStoryWithoutATableEndsAtOnce) {
  play({{}}, 41000);
  player.tap("AlertOk");  // The server knows no such story, and refuses its report.
  player.tap("Func_StoryEnd/Ok").waitFor("StoryCanvas");
}

}  // namespace
}  // namespace game
