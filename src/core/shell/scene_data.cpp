/*
 * Sets up the shell once, then loads, clears and unloads scenes on request. onCreate works out the
 * canvas match from the screen's shape and ends by loading the title scene; onFrame fits the two
 * canvases that register later and drives the pending triggers. The registry entries decide what
 * the closing methods touch: AllCanvasOff and SceneClear skip an entry that is null, and unloading
 * a screen resets its entry.
 */
#include "core/shell/scene_data.h"

#include "core/data/picture_paths.h"
#include "core/data/user_data.h"
#include "core/shell/aspect_ratio.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_names.h"
#include "lobby/album/album_screen.h"
#include "lobby/cards/card_screen.h"
#include "lobby/costumes/costume_screen.h"
#include "lobby/hide_canvas.h"
#include "lobby/home/carousel.h"
#include "lobby/home/face.h"
#include "lobby/lobby_screen.h"
#include "market/shop/market_screen.h"
#include "missions/mission_screen.h"
#include "platform/device.h"
#include "story/list/story_list_screen.h"

namespace game {
namespace {

// Both limits count as day: hour 17 is still day, hour 18 is night.
constexpr int kFirstDayHour = 7, kLastDayHour = 17;
constexpr int kPictureBackgrounds = 0, kVideoBackgrounds = 1;

void loadInBackground(const char* scene) {
  loadSceneInBackground(scene);
  releaseUnusedResources();
}

template <class Screen>
void unload(const char* scene, Ref<Screen>& entry) {
  unloadScene(scene);
  // A null entry keeps AllCanvasOff and SceneClear from calling into the screen that has just been
  // unloaded.
  entry = nullptr;
}

// The fold runs from left to right, so entries are destroyed in argument order; null ones are
// skipped.
template <class... Screens>
void destroyAll(Ref<Screens>&... entries) {
  ((entries ? entries->object().destroy() : void()), ...);
}

}  // namespace

COMPONENT(SceneData) {
  FIELD(fMatch);
  FIELD(MessgeBox);
  CALLBACK(recvAlbumData);
  CALLBACK(recvcardDataNextCard);
  CALLBACK(recvcardDataNextStory);
}

void SceneData::onCreate() {
  // BackScene below replaces the scene, so this object and the alert box must be marked to outlive
  // it first.
  object().surviveSceneLoads();
  findObject("ServerMessgeBox")->surviveSceneLoads();
  device().multiTouch = false;

  // The ratio is in lowest terms: a screen of 1920 by 1080 gives OnX 16 and OnY 9. fMatch has to
  // be set before the matchCanvas calls, which read it.
  const AspectRatio ratio = AspectRatio::of(screenSize());
  OnX = ratio.width;
  OnY = ratio.height;
  fMatch = canvasMatch(ratio, fMatch);
  matchCanvas(*findObject("Canvas"));
  matchCanvas(MessgeBox->object());
  BackScene();
}

void SceneData::onFrame() {
  // Both canvases register themselves after this object exists. The test repeats each frame until
  // both are there, and SetCanvas then makes it a one-time step.
  if (!SetCanvas && popupManager && lodingCanvas) {
    SetCanvas = true;
    matchCanvas(popupManager->object());
    matchCanvas(lodingCanvas->object());
  }
  stepTriggers();
}

void SceneData::matchCanvas(const Object& canvasObject) const {
  const Ref<Canvas> canvas = canvasObject.get<Canvas>();
  canvas->match = fMatch;
  canvas->fitScreen();
}

// Backgrounds

void SceneData::setBackground(int id) const { BackGround->setSprite(backgroundPath(id)); }

void SceneData::setLobbyBackground() {
  const int hour = userData->Get_Time();
  const bool day = hour >= kFirstDayHour && hour <= kLastDayHour;
  // Any mode other than these two leaves the present background alone.
  const int mode = userData->get_iBackGround();
  if (mode == kPictureBackgrounds) {
    setBackground(day ? kDayBackground : kNightBackground);
  } else if (mode == kVideoBackgrounds) {
    BackClip = day ? "PatchRes/Movie/Mp4/bg1" : "PatchRes/Movie/Mp4/bg1_n";
    BackGPlayer->setClip(BackClip);
    BackGPlayer->play();
  }
}

// Whole scenes

void SceneData::NextScene() { loadScene(kOpeningScene); }
void SceneData::DataScene() { loadScene(kDataLoadScene); }
void SceneData::BackScene() { loadScene(kTitleScene); }

void SceneData::Load_Scene_Intro() {
  BackScene();
  releaseUnusedResources();
}

void SceneData::Load_Scene_MainRes() { loadInBackground(kLobbyScene); }
void SceneData::Load_Scene_AlbumRes() { loadInBackground(kAlbumScene); }
void SceneData::Load_Scene_CardRes() { loadInBackground(kCardScene); }
void SceneData::Load_Scene_HideRes() { loadInBackground(kHideScene); }
void SceneData::Load_Scene_MarketRes() { loadInBackground(kMarketScene); }
void SceneData::Load_Scene_MissionRes() { loadInBackground(kMissionScene); }
void SceneData::Load_Scene_StoryRes() { loadInBackground(kStoryListScene); }

// Closing screens

void SceneData::unload_Album() { unload(kAlbumScene, canvas_Album); }
void SceneData::unload_Card() { unload(kCardScene, canvas_Card); }
void SceneData::unload_Costume() { unload(kCostumeScene, canvas_Costume); }
void SceneData::unload_Market() { unload(kMarketScene, canvas_Market); }
void SceneData::unload_Mission() { unload(kMissionScene, canvas_Mission); }
void SceneData::unload_Story() { unload(kStoryListScene, canvas_Story); }

void SceneData::AllCanvasOff(int keep) {
  // Keeping none means a return to the lobby, where the current character starts again with a
  // neutral face.
  if (keep == kKeepNone) {
    playHomeFace(*charChangeSc->retanimeParent(userData->Get_Current_Char()), kNeutralFace);
  }
  // Each registered screen but the kept one is told to clear itself. A screen that is not loaded
  // has a null entry and is passed over.
  if (canvas_Album && keep != kKeepAlbum) canvas_Album->delData();
  if (canvas_Card && keep != kKeepCard) canvas_Card->clearData();
  if (canvas_Costume && keep != kKeepCostume) canvas_Costume->clearData();
  if (canvas_Market && keep != kKeepMarket) canvas_Market->clearData();
  if (canvas_Mission && keep != kKeepMission) canvas_Mission->clearData();
  if (canvas_Story && keep != kKeepStoryList) canvas_Story->clearData();
  releaseUnusedResources();
}

void SceneData::SceneClear() {
  destroyAll(mainCanvas, canvas_Mission, canvas_Hide, canvas_Market, canvas_Album, canvas_Card, canvas_Story,
             canvas_Costume);
  // A trigger still pending would otherwise run later and call into the lobby that was just
  // destroyed.
  clearTriggers();
}

}  // namespace game
