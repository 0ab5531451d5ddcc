#include "core/shell/account/title_screen.h"

#include "core/data/level_up_queue.h"
#include "core/data/tables/scan.h"
#include "core/data/user_data.h"
#include "core/net/gateway.h"
#include "core/shell/account/identity.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "core/shell/swing.h"
#include "engine/ui/event_router.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr float kTapDelay = 1.2f;
constexpr float kFirstMusicVolume = 0.5f, kFirstEffectVolume = 0.5f, kFirstVoiceVolume = 1;

void firstVolume(AudioSource& channel, std::string_view key, float volume) {
  channel.setVolume(settings().getFloat(key, volume));
}

}  // namespace

void playIntroVoice(SoundManager& sound, IntroVoice kind) {
  const auto voices = allMatches(playerRecord().tB_INTRO_VOICEC.TB_INTRO_VOICE,
                                 [kind](const auto& row) { return row.kind == static_cast<int>(kind); });
  if (const auto* row = randomPick(voices)) sound.CharChange((*row)->voice);
}

COMPONENT(IntroSc) {
  FIELD(StartMes);
  FIELD(tapArea);
}

// A session can end anywhere, even half-way through the login or a switch. Whatever it left is cleared here,
// before any of it takes another step.
void IntroSc::onCreate() {
  NetworkManager::instance->abandonRequests();
  sceneData->SceneClear();
  userData->DataClear();
  LevelRewardData::List_Levelup.clear();
  PopupManager::rebuild();
  dismissAlerts();
  lodingCanvas->Func_Off();
  sound->restore();
}

void IntroSc::onStart() {
  sceneData->matchCanvas(object());
  playIntroVoice(*sound, IntroVoice::kTitle);
  sound->BgChange("bgm_intro");
}

void IntroSc::onFrame() {
  if (Loginset) return;
  blink();
  if (!OnNext) {
    Timer += deltaTime();
    OnNext = Timer > kTapDelay;
  }
  // A press that is meant for an alert or for the quit question is not the player's start.
  if (OnNext && input().pointerPressed && hitTest(input().pointer) == tapArea) beginLogin();
}

void IntroSc::blink() { swing(StartMes->color.a, StartMesFade, 0, 1, /*speed=*/1); }

void IntroSc::beginLogin() {
  Loginset = true;
  StartMes->setActive(false);
  if (!settings().getString(kIdentityKey).empty()) return popupManager->NextScene();

  // A linked account's logout leaves the player's own volumes stored; only a missing one takes its first
  // value.
  firstVolume(*sound->SFX, kEffectVolumeKey, kFirstEffectVolume);
  firstVolume(*sound->BgSpeaker, kMusicVolumeKey, kFirstMusicVolume);
  firstVolume(*sound->CharSpeaker, kVoiceVolumeKey, kFirstVoiceVolume);
  popupManager->Func_LoginSet();
}

}  // namespace game
