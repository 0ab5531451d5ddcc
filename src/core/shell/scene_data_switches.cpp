// A switch has two halves: the request raises the curtain and sets a trigger, and half a second later, out of
// sight, the trigger changes the screen.

#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "core/shell/scene_names.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "lobby/new_badge.h"
#include "missions/mission_screen.h"
#include "story/player/script_player.h"

namespace game {

/// What it takes to bring one of the six screens to the front.
struct SceneData::Screen {
  const char* scene;
  // Null lets the music that is already playing go on.
  const char* music = nullptr;
  // Must name the screen's own value, or enter would clear the very screen it has just loaded.
  Keep keep;
  LobbyMode mode;
  bool busy = false;  ///< Sets the hub's busy flag.
  // When unset, the background of the previous screen stays.
  std::optional<int> background;
  bool lowersCurtain = false;  ///< If not, the screen does so itself once its content is built.
  std::optional<TutorialType> tutorial;

  // Only declared here, since Screen is still incomplete inside its own body; the definitions
  // follow below.
  static const Screen kAlbum, kCostume, kMission, kStoryList, kCard, kMarket;
};

// clang-format off
const SceneData::Screen SceneData::Screen::kAlbum{
    .scene = kAlbumScene, .music = "bgm_album", .keep = kKeepAlbum, .mode = kModeAlbum,
    .background = 1003, .lowersCurtain = true};
const SceneData::Screen SceneData::Screen::kCostume{
    .scene = kCostumeScene, .music = "bgm_story_bgm01", .keep = kKeepCostume, .mode = kModeCostume,
    .busy = true, .background = 1178, .tutorial = kCostumeTutorial};
// With neither music nor background of its own, this screen takes over both from wherever the
// player came.
const SceneData::Screen SceneData::Screen::kMission{
    .scene = kMissionScene, .keep = kKeepMission, .mode = kModeMission};
const SceneData::Screen SceneData::Screen::kStoryList{
    .scene = kStoryListScene, .music = "bgm_storylist", .keep = kKeepStoryList, .mode = kModeMenuScreen,
    .background = 1085};
const SceneData::Screen SceneData::Screen::kCard{
    .scene = kCardScene, .music = "bgm_card", .keep = kKeepCard, .mode = kModeMenuScreen,
    .background = 1003, .lowersCurtain = true, .tutorial = kCardTutorial};
const SceneData::Screen SceneData::Screen::kMarket{
    .scene = kMarketScene, .music = kMarketMusic, .keep = kKeepMarket, .mode = kModeMenuScreen,
    .background = 1003, .lowersCurtain = true, .tutorial = kMarketTutorial};
// clang-format on

struct SceneData::Trigger {
  // Points to the flag member itself, so one loop can test and clear the flags of whichever
  // SceneData it is given.
  bool SceneData::*pending;
  void (*run)(SceneData&);
};

// The table's order is the order in which triggers are looked at within a frame. clearTriggers
// walks the same table, so a new trigger needs only a row here to be both run and cleared.
std::span<const SceneData::Trigger> SceneData::triggers() {
  static constexpr Trigger kTriggers[] = {
      {&SceneData::Trig_Lobby, [](SceneData& self) { self.enterLobby(); }},
      {&SceneData::Trig_Album, [](SceneData& self) { self.enter(Screen::kAlbum); }},
      {&SceneData::Trig_Costume, [](SceneData& self) { self.enter(Screen::kCostume); }},
      {&SceneData::Trig_Mission, [](SceneData& self) { self.enter(Screen::kMission); }},
      {&SceneData::Trig_Story, [](SceneData& self) { self.enter(Screen::kStoryList); }},
      {&SceneData::Trig_Card, [](SceneData& self) { self.enter(Screen::kCard); }},
      {&SceneData::Trig_Market, [](SceneData& self) { self.enter(Screen::kMarket); }},
      {&SceneData::Trig_Res, [](SceneData&) { loadSceneInBackground(kCostumeScene); }},
      {&SceneData::Trig_StoryMode, [](SceneData& self) { self.enterScriptPlayer(); }},
      {&SceneData::Trig_ReturnBattle, [](SceneData& self) { self.returnToBattleMap(); }},
  };
  return kTriggers;
}

void SceneData::stepTriggers() {
  for (const Trigger& trigger : triggers()) {
    if (!(this->*trigger.pending)) continue;
    // The timer advances only while a trigger is pending. With one pending and frames of 0.02 s,
    // the half second is reached after about 25 frames.
    a += deltaTime();
    if (a < LodingCanvasSc::kClosingWait) continue;
    // The flag and the timer are reset before the switch runs, so a trigger that the switch itself
    // sets is not wiped out and gets its full wait.
    this->*trigger.pending = false;
    a = 0;
    trigger.run(*this);
    releaseUnusedResources();
  }
}

void SceneData::clearTriggers() {
  for (const Trigger& trigger : triggers()) this->*trigger.pending = false;
  // Without this the next request would inherit the time already counted and switch before the
  // curtain's wait is over.
  a = 0;
}

// Requests

bool SceneData::beginSwitch(State state) {
  // NowState already holds the requested state during the wait, so a second press on the same
  // button ends here and sends no second request.
  if (NowState == state) return false;
  NowState = state;
  sound->CharSpeaker->stop();
  // The lobby's mission button has raised the curtain already.
  if (state != kMission) lodingCanvas->raise();
  return true;
}

void SceneData::Load_Scene_Lobby() {
  if (!beginSwitch(kLobby)) return;
  // The switch does not wait for the album reply requested below; recvAlbumData updates the album
  // and its badge whenever it arrives.
  Trig_Lobby = true;
  sendInBackground(Message::CUserAlbum{}, *this, "recvAlbumData");
  mainCanvas->New2->OnNewCheck();
  mainCanvas->requestToServerFloating();
  releaseUnusedResources();
}

void SceneData::Load_Scene_Album() {
  if (beginSwitch(kAlbum)) Trig_Album = true;
}

void SceneData::Load_Scene_Costume() {
  if (beginSwitch(kCostume)) Trig_Costume = true;
}

void SceneData::Load_Scene_Misson() {
  if (beginSwitch(kMission)) Trig_Mission = true;
}

void SceneData::Load_Scene_Market() {
  if (beginSwitch(kMarket)) Trig_Market = true;
}

void SceneData::Load_Scene_Story() {
  // No trigger is set here. The reply sets it, so the curtain stays up for the time of the request
  // and the half second after it.
  if (beginSwitch(kStoryList)) send(Message::CUserStory{}, *this, "recvcardDataNextStory");
}

void SceneData::Load_Scene_Card() {
  if (beginSwitch(kCard)) send(Message::CUserCard{}, *this, "recvcardDataNextCard");
}

// Does not go through beginSwitch: NowState stays as it is and no curtain is raised here. The
// meaning of the last three arguments depends on storytype, and a type that is neither of the two
// tested leaves Nextidx and Nextstring unchanged.
void SceneData::Load_StoryMode(int Storyidx, int storytype, int nextidx, int nextstring, int value1) {
  Trig_StoryMode = true;
  ReadyStory = Storyidx;
  Storytype = storytype;
  if (storytype == kBeforeBattle) {
    // This path needs a registered mission screen, as the entry is used without a test.
    canvas_Mission->setBattleMode(nextidx, nextstring, value1);
  } else if (storytype == kFromStoryList) {
    Nextidx = nextidx;
    Nextstring = nextstring;
  }
}

// Replies

void SceneData::recvAlbumData(const Request::CReqUserAlbum& data) {
  userData->copyAlbum(data.useralbum);
  // The reply can come after SceneClear has destroyed the lobby, hence the test.
  if (mainCanvas) mainCanvas->New1->OnNewCheck();
  releaseUnusedResources();
}

void SceneData::recvcardDataNextCard(const Request::CReqUserCard& data) {
  // A refused reply keeps the cards already known. The trigger is set all the same, because the
  // curtain is up and only the switch leads to lowering it.
  if (!refused(data)) userData->copyCards(data.card);
  Trig_Card = true;
}

void SceneData::recvcardDataNextStory(const Request::CReqUserStory& data) {
  // Set before the early return, so that a player without any stories still gets to the list.
  Trig_Story = true;
  if (data.RESULT == Request::kNoStoryList) return;

  auto& stories = userData->user_story_array;
  // Only stories known before this reply are searched. With 3 known, a reply for one of them
  // updates its openflag, and a new one is appended as the fourth.
  const std::size_t known = stories.size();
  for (const Request::Data::UserStory& story : data.story) {
    // The view is made anew on each pass, because push_back may move the vector's storage and
    // leave an older view dangling.
    const auto listed = std::span(stories).first(known);
    const auto match = std::ranges::find(listed, story.storyidx, &Request::Data::UserStory::storyidx);
    if (match != listed.end()) {
      match->openflag = story.openflag;
    } else {
      stories.push_back({.storyidx = story.storyidx, .openflag = story.openflag});
    }
  }
}

// The switches themselves

void SceneData::enter(const Screen& screen) {
  // Loaded on top, so the lobby stays in memory and enterLobby can show it again without loading a
  // scene.
  loadSceneAdditive(screen.scene);
  if (screen.music) sound->BgChange(screen.music);
  AllCanvasOff(screen.keep);
  mainCanvas->Set_MainCanvas(false, screen.mode);
  if (screen.busy) popupManager->PopupOn = true;
  if (screen.background) setBackground(*screen.background);
  if (screen.lowersCurtain) lodingCanvas->Func_LoadScene();
  if (screen.tutorial) popupManager->showTutorialOnce(*screen.tutorial);
}

void SceneData::Load_Scene_Lobby_Once() {
  // Set directly, since NowState starts as kLobby and beginSwitch would turn the request down. The
  // entry then happens at once, without a trigger.
  NowState = kLobby;
  mainCanvas->New1->OnNewCheck();
  mainCanvas->New2->OnNewCheck();
  mainCanvas->CheckTime24 = userData->Get_Time();
  setLobbyBackground();
  // Lifts the effects mute; SFXChange drops its sounds while this is set.
  sound->loading = false;
  lodingCanvas->Func_LoadScene();
  releaseUnusedResources();
}

void SceneData::enterLobby() {
  logDebug("Trig_lobby");
  sound->BgChange(kLobbyMusic);
  AllCanvasOff(kKeepNone);
  popupManager->PopupOFF();
  mainCanvas->refreshamity();
  // Replaces the background that the last screen may have set through enter.
  setLobbyBackground();
  lodingCanvas->Func_LoadScene();
  mainCanvas->InvasionCheck();
  mainCanvas->Set_MainCanvas(true, kModeLobby);
}

void SceneData::enterScriptPlayer() {
  // The mission screen is kept because returnToBattleMap shows it again after the script.
  AllCanvasOff(kKeepMission);
  mainCanvas->Set_MainCanvas(false, kModeStory);
  if (!mainCanvas_Story) return logDebug("mainCanvas_Story = null");
  mainCanvas_Story->Ready(ReadyStory, Storytype, Nextidx, Nextstring);
}

void SceneData::returnToBattleMap() {
  mainCanvas->Set_MainCanvas(true, kModeBattle);
  canvas_Mission->setActive(true);
  // Relies on the mission screen having been kept and still being registered; neither call tests
  // the entry.
  canvas_Mission->Set_Battle();
  lodingCanvas->Func_LoadScene();
}

}  // namespace game
