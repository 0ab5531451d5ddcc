// The lobby's start-up, screen modes and header.

#include "lobby/lobby_screen.h"

#include "core/data/short_numbers.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/account/account_creation.h"
#include "core/shell/aspect_ratio.h"
#include "core/shell/debug_text.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "lobby/amity_gauge.h"
#include "lobby/home/carousel.h"

namespace game {
namespace {

/// The backgrounds are drawn to fill the view from here.
constexpr float kReferenceCameraZ = -11;

/// On the costume screen the figures stand clear of its panel.
constexpr Vec2 kLiftedStage{0, 0.9f};

/// What each mode does to a group: 'v' follows the value, '!' its opposite, '1' shows, '0' hides, '-' leaves.
struct GroupModes {
  Ref<Object> MainCanvasSc::*group;
  char modes[kModeCount + 1];
};

// clang-format off
constexpr GroupModes kGroupModes[] = {
    //                               012345678
    {&MainCanvasSc::StandingSpines, "vvv-vv-vv"},
    {&MainCanvasSc::LeftButtons,    "vvvvvv-vv"},
    {&MainCanvasSc::RightButtons,   "-vvvvv-vv"},
    {&MainCanvasSc::Missionbut,     "vvvvvv-vv"},
    {&MainCanvasSc::MainUi,         "v1-vvvv-v"},
    {&MainCanvasSc::Mainbuttons,    "v-vv-v-vv"},
    {&MainCanvasSc::Neckless,       "v-vv-v-vv"},
    {&MainCanvasSc::Claud,          "vvvvvv-vv"},
    {&MainCanvasSc::floating,       "v0000v00v"},
    {&MainCanvasSc::talkbut,        "10000v00v"},
    {&MainCanvasSc::MissionButtons, "0---v-v!-"},
    {&MainCanvasSc::BackButton,     "!v!!v-v!-"},
    {&MainCanvasSc::StoryMode,      "----!----"},
    {&MainCanvasSc::Keyword,        "--------!"},
};
// clang-format on

}  // namespace

void MainCanvasSc::onCreate() {
  object().surviveSceneLoads();
  showDebugText("NowScene = Main");
  if (!sceneData) {
    logDebug("MaincanvasSc -> NotFound : SceneData");
    return setActive(false);
  }
  sceneData->matchCanvas(object());
  sceneData->Set_MainCanvasSc(this);
  sceneData->BackGround = BackGround;
  sceneData->BackGPlayer = BackGroundPlayer;
  sceneData->BackClip = BackClip;
  setPointData();
  Day = userData->Get_Day();
  placeCamera();
  setLabels();
  CheckTimer = userData->getaetherRegentTime() + 1;

  showDebugText("NowScene = Main // NextScene = Costume");
  sceneData->Load_Scene_Lobby_Once();
  greetPlayer();
  OnLobby = true;
  requestToServerFloating();
  eventcheck();
}

void MainCanvasSc::placeCamera() {
  const ScreenFit* fit = findScreenFit({sceneData->OnX, sceneData->OnY});
  if (!fit) return;
  MainCanvasCamera->z = fit->cameraZ;
  BackGround->object().scale = Vec2{fit->cameraZ / kReferenceCameraZ};
}

void MainCanvasSc::setLabels() {
  const std::pair<const Ref<Text>&, int> labels[] = {
      {Missionbtn, 10103}, {BMain, 11028},   {BStory, 11029},    {BCard, 11030},
      {BShop, 11031},      {BOffice, 90006}, {BMission1, 90007}, {BMission2, 90008},
  };
  for (const auto& [label, id] : labels) setUiText(label, id);
}

/// A new account is asked for its name; any other player gets the notices.
void MainCanvasSc::greetPlayer() {
  if (userData->Get_UserNick() == "guest") {
    instantiate<CreateScene>("PatchRes/PreFabs/CreateIdScene", object())->setCreateScene();
    popupManager->PopupOn = true;
    sound->BgChange("nosound");
  } else {
    sound->BgChange(kLobbyMusic);
    popupManager->PopupOn = false;
    sound->withoutEffects([this] { Button_Notice(); });
  }
}

void MainCanvasSc::Set_MainCanvas(bool value, int Type) {
  const int mode = Type >= 0 && Type < kModeCount ? Type : kModeCostume;
  for (const auto& [group, modes] : kGroupModes) {
    const char rule = modes[mode];
    if (rule != '-') (this->*group)->setActive(rule == '1' || rule == (value ? 'v' : '!'));
  }
  if (!talkbut->active()) charChange->endTalk();
  // The end of an invasion gives the lobby back too.
  if (mode == kModeLobby || (mode == kModeInvasion && value)) {
    RightButtons->setActive(isSlotOpen(userData->Get_Current_Char(), userData->Get_UserLevel()));
  }
  if (mode == kModeLobby || mode == kModeInvasion) StandingSpines->position = Vec2{0};
  if (mode == kModeCostume) StandingSpines->position = kLiftedStage;
}

void MainCanvasSc::setPointData() {
  const int level = userData->Get_UserLevel();
  if (level == kTopUserLevel) {
    UserExp->setFillAmount(0);
    exptxt->setText("MAX");
  } else if (const int needed = experienceNeeded(*userData, level); needed > 0) {
    showProgress(*UserExp, *exptxt, userData->getUserexp(), needed);
  }
  leveltxt->setText(fmt::format("Lv.{}", level));
  Maxethir->setNumber(userData->getmaxaether());
  GoldTxt->setNumber(userData->Get_Gold());
  ThirTxt->setNumber(userData->Get_thir());
  ethirTxt->setText(aetherText(userData->Get_ethir()) + "/");
}

void MainCanvasSc::refreshamity() { amity->func(userData->Get_Current_Char()); }

void MainCanvasSc::Charcheck() { charChange->CharLevelcheck(); }

void MainCanvasSc::costumeHideButton() { BackButton->setActive(!BackButton->active()); }

}  // namespace game
