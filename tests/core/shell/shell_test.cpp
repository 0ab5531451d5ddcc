/*
 * Drives the game through the journey fixture and checks the shell around its screens: canvas fit,
 * the loading curtain, sound, the quit question, scene switches and what they leave in the user
 * record. A test brings the player to the title, the lobby or a launched scene, fetches the live
 * component and mixes direct calls on it with waits. Fades and switches run over several frames,
 * so the waits before the checks are part of what is tested.
 */
#include "core/data/user_data.h"
#include "core/net/replies.h"
#include "core/shell/aspect_ratio.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "platform/settings.h"
#include "support/journey.h"

namespace game {
namespace {

using Shell = Journey;

TEST_F(Shell, CanvasesMatchTheScreensShape) {
  // 1080 by 2160 is 9:18 and gives 0, while 1440 by 3040 is 9:19 and keeps the 0.5 passed in. The
  // log line holds that second size divided by 160.
  EXPECT_EQ(canvasMatch(AspectRatio::of({1080, 2160}), 0.5f), 0);
  EXPECT_EQ(canvasMatch(AspectRatio::of({1440, 3040}), 0.5f), 0.5f);
  EXPECT_EQ(log.count("OnX = 9, OnY  = 19"), 1);

  // 3:4 is wider than the shapes above, and here the canvases must end with a match of 1. The size
  // is set before the title is entered.
  player.screen = {960, 1280};
  player.enterTitle().wait(1.2f).snapshot("title-wide");
  for (const char* name : {"PopupCanvas", "SceneLodingCanvas", "TitleCanvas"}) {
    EXPECT_EQ(findComponent<Canvas>(name)->match, 1) << name;
  }
  EXPECT_EQ(player.the<SceneData>().MessgeBox->match, 1);
}

TEST_F(Shell, AReversedFadeRunsOnToTheWantedState) {
  auto& curtain = player.enterTitle().wait(0.7f).the<LodingCanvasSc>();
  curtain.Func_LoadScene();
  player.wait(0.15f);
  EXPECT_EQ(curtain.Obj1->color.a, 1);
  EXPECT_EQ(curtain.Obj2->color.a, 1);

  curtain.Func_LoadScene();
  player.waitForGone("SceneLodingCanvas");
  // After a raise, the next toggle must end as the one before it did, with the canvas gone.
  curtain.raise();
  player.frames(2);
  curtain.Func_LoadScene();
  player.waitForGone("SceneLodingCanvas");

  curtain.Func_LoadScene();
  EXPECT_FALSE(player.frames(2).shows("SceneLodingCanvas")) << "a toggle does not activate it";
}

TEST_F(Shell, SoundTakesTheStoredVolumesMutesOnlyEffectsAndRisesAfterADuck) {
  player.launch("");
  // The volume is stored between two launches, so the sound manager of the second one finds it
  // when it starts.
  settings().setFloat(kMusicVolumeKey, 0.8f);
  auto& sound = player.launch("0_Scene_DataLoad").frames(2).the<SoundManager>();
  sound.withoutEffects([&] {
    sound.SFXChange("sfx_page");
    sound.CharChange("talk-office-3");
  });
  EXPECT_FALSE(player.heard("sfx_page"));
  EXPECT_TRUE(player.heard("talk-office-3"));

  // The duck takes effect at once, from 0.8 to 0.4, with no frame in between. The rise takes time,
  // so a second passes before the check, which allows a difference of one frame's time.
  sound.BgDown20();
  EXPECT_FLOAT_EQ(sound.BgSpeaker->volume(), 0.4f);
  sound.BgUpFunc();
  player.wait(1);
  EXPECT_NEAR(sound.BgSpeaker->volume(), 0.8f, player.frameTime);
}

TEST_F(Shell, TheBackKeyAsksBeforeQuitting) {
  player.enterTitle().wait(1.2f).back().wait(0.5f).snapshot("quit-question");
  player.the<PopupManager>().Func_Alt(kLogoutQuestion);
  EXPECT_FALSE(player.shows("ConfirmLogout")) << "the box takes one message at a time";
  // Cancelling must close the question without quitting; the next back key then asks anew.
  player.tap("NoticeCancel");
  EXPECT_FALSE(player.device().quitRequested());
  player.back().tap("ConfirmQuit");
  EXPECT_TRUE(player.device().quitRequested());
}

TEST_F(Shell, ASwitchHappensOnceAndShowsItsTutorialOnce) {
  auto& scenes = player.enterLobby().the<SceneData>();
  // With this setting gone the tutorial is due, and the first visit puts up its popup. The setting
  // is not removed again, so the second visit must show none.
  settings().remove("tutorial4");
  scenes.Load_Scene_Market();
  scenes.Load_Scene_Market();
  // At 0.4 s the switch is still under way: NowState is set and the market's music has not begun.
  player.wait(0.4f);
  EXPECT_TRUE(scenes.lodingCanvas->NowState);
  EXPECT_FALSE(player.heard("bgm_market"));
  player.settle();
  EXPECT_TRUE(player.heard("bgm_market"));
  EXPECT_TRUE(scenes.canvas_Market);
  EXPECT_TRUE(scenes.popupManager->PopupOn);

  scenes.Load_Scene_Lobby();
  player.settle();
  EXPECT_FALSE(scenes.canvas_Market);
  scenes.Load_Scene_Market();
  player.settle();
  EXPECT_FALSE(scenes.popupManager->PopupOn);
}

TEST_F(Shell, TheLobbysDayRunsFromSevenToSeventeen) {
  auto& scenes = player.enterLobby().the<SceneData>();
  // Hours 7 and 17 both show the day's picture, and 6 and 18 lie just outside, so both ends of the
  // range are inclusive.
  for (const auto& [hour, picture] : {std::pair{6, "1012"}, {7, "1039"}, {17, "1039"}, {18, "1012"}}) {
    player.record().Set_Time(hour);
    scenes.setLobbyBackground();
    EXPECT_EQ(scenes.BackGround->sprite->name(), picture) << hour;
  }
}

TEST_F(Shell, TheStoryListIsMergedIntoTheRecord) {
  auto& scenes = player.enterTitle().the<SceneData>();
  UserData& record = player.record();
  record.user_story_array = {{.storyidx = 1, .openflag = 0}};
  Request::CReqUserStory reply;
  reply.story = {
      {.storyidx = 1, .openflag = 2}, {.storyidx = 5, .openflag = 1}, {.storyidx = 5, .openflag = 2}};

  // With this result the list is not merged: story 1 keeps its flag of 0, and Trig_Story is set.
  reply.RESULT = 101;
  scenes.recvcardDataNextStory(reply);
  EXPECT_EQ(record.getstorystate(1), 0);
  EXPECT_TRUE(scenes.Trig_Story);

  // Now story 1 is overwritten in place and both entries for story 5 are appended, which makes 1 +
  // 2 = 3. The lookup of story 5 answers with the first of them, 1.
  reply.RESULT = 0;
  scenes.recvcardDataNextStory(reply);
  EXPECT_EQ(record.getstorystate(1), 2);
  EXPECT_EQ(record.getstorystate(5), 1);
  EXPECT_EQ(record.user_story_array.size(), 3u);
}

}  // namespace
}  // namespace game
