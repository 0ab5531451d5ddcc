#pragma once

#include "core/game.h"

namespace game {

// The settings that hold the three volumes, each from 0 to 1.
inline constexpr const char* kMusicVolumeKey = "BGMvolume";
inline constexpr const char* kEffectVolumeKey = "SFXvolume";
inline constexpr const char* kVoiceVolumeKey = "Voicevolume";

// The sounds that more than one screen plays.
inline constexpr const char* kButtonSound = "sfx_btn_normal";
inline constexpr const char* kMenuSound = "sfx_btn_menu";
inline constexpr const char* kFanfare = "sfx_levelup1";
inline constexpr const char* kArtworkSound = "sfx_illust";
inline constexpr const char* kLobbyMusic = "bgm_main";
inline constexpr const char* kMarketMusic = "bgm_market";

/// Plays all that the player hears, on three channels: music, effects and voices. An empty name is silence.
class SoundManager : public Component {
 public:
  void BgChange(std::string_view name);
  void SFXChange(std::string_view name);
  void CharChange(std::string_view name);

  /// Ducks the music to half its volume; `BgUpFunc` lets it rise again.
  void BgDown20();
  void BgUpFunc();
  /// Undoes the mute and the duck of a session that ended before it could.
  void restore();

  /// Runs `action` with effects muted: for a button press that the code makes in the player's place.
  template <class Action>
  void withoutEffects(Action action) {
    loading = true;
    action();
    loading = false;
  }

  Ref<AudioSource> BgSpeaker, CharSpeaker, SFX;
  bool loading = false;  ///< While set, effects are dropped.
  float BGvolume = 0;    ///< The music's volume before the last duck.
  bool upFunc = false;

 private:
  void onCreate() override;
  void onFrame() override;

  bool ducked_ = false;
};

}  // namespace game
