#pragma once

#include "core/game.h"

namespace game {

class LodingCanvasSc;
class PopupManager;
class SceneData;
class SoundManager;
class UserData;

/// The kinds of `TB_INTRO_VOICE`.
enum class IntroVoice { kTitle, kLogin };

/// Plays one voice of that kind at random, or nothing if the table has none.
void playIntroVoice(SoundManager& sound, IntroVoice kind);

/// The title: the way in, by a tap, and the place to which every session returns.
class IntroSc : public Component {
 public:
  Ref<Image> StartMes;
  Ref<Object> tapArea;
  bool StartMesFade = true;  ///< The blinking message is on its way in.
  bool Loginset = false;     ///< The tap has been taken.
  bool OnNext = false;       ///< Taps are accepted.
  float Timer = 0;

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void blink();
  void beginLogin();

  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<LodingCanvasSc> lodingCanvas{"SceneLodingCanvas"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
