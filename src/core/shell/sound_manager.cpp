/*
 * Turns sound names into paths and plays them on three channels. Volumes come from the settings at
 * creation. BgDown20 stores and halves the music volume, and BgUpFunc sets the flag that makes
 * onFrame raise it again.
 */
#include "core/shell/sound_manager.h"

#include "platform/settings.h"

namespace game {
namespace {

constexpr std::string_view kMusicAndEffects = "PatchRes/mp3/";
constexpr std::string_view kVoices = "PatchRes/Sound/";

void play(AudioSource& channel, std::string_view folder, std::string_view name) {
  if (name.empty()) return channel.stop();
  channel.play(fmt::format("{}{}", folder, name));
}

void restoreVolume(AudioSource& channel, std::string_view key) {
  // A volume never saved falls back to the channel's present one.
  channel.setVolume(settings().getFloat(key, channel.volume()));
}

}  // namespace

COMPONENT(SoundManager) {
  FIELD(BgSpeaker);
  FIELD(CharSpeaker);
  FIELD(SFX);
}

void SoundManager::onCreate() {
  object().surviveSceneLoads();
  object().position = glm::ivec2(screenSize()) / 2;
  restoreVolume(*SFX, kEffectVolumeKey);
  restoreVolume(*BgSpeaker, kMusicVolumeKey);
  restoreVolume(*CharSpeaker, kVoiceVolumeKey);
}

void SoundManager::onFrame() {
  if (!upFunc) return;
  upFunc = BgSpeaker->volume() < BGvolume;
  // Rises by 1.0 per second: from 0.4 back to 0.8 takes about 0.4 s. The last step may overshoot
  // by a frame's share.
  if (upFunc) BgSpeaker->setVolume(BgSpeaker->volume() + deltaTime());
}

void SoundManager::BgChange(std::string_view name) {
  logDebug("BgPlay : {}", name);
  play(*BgSpeaker, kMusicAndEffects, name);
}

void SoundManager::SFXChange(std::string_view name) {
  if (loading) return;
  logDebug("SfxPlay : {}", name);
  play(*SFX, kMusicAndEffects, name);
}

void SoundManager::CharChange(std::string_view name) {
  logDebug("CharPlay : {}", name);
  play(*CharSpeaker, kVoices, name);
}

void SoundManager::BgDown20() {
  BGvolume = BgSpeaker->volume();
  BgSpeaker->setVolume(BGvolume / 2);
  ducked_ = true;
}

void SoundManager::BgUpFunc() {
  upFunc = true;
  ducked_ = false;
}

void SoundManager::restore() {
  loading = false;
  // Without a duck, BGvolume holds no current target, so the music is left alone.
  if (ducked_) BgUpFunc();
}

}  // namespace game
