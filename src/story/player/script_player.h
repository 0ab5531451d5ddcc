#pragma once

#include "core/game.h"
#include "story/player/script.h"

namespace game {

namespace Request {
struct CReqUserStoryReadComplete;
}
class Canvas_Story;
class PopupManager;
class SceneData;
class SoundManager;
class Story_ContentManager;
class UserData;

/// A skeletal actor, made once for the whole story.
struct ReadytoStory {
  int idx = 0;
  Ref<Object> Obj;
};

/// The script player: stages a story row by row, one row for each tap.
class Story : public Component {
 public:
  /// Starts a story behind the raised curtain. `storytype` is a `SceneData::StoryEntry`.
  void Ready(int idx, int storytype, int nextidx, int nextstring);
  /// Shows the next row, or ends the story after the last. Refused during a row's delay or effect.
  void Nextfun();
  /// Clears the stage and hands back to wherever the story was entered from.
  void Story_EndFunc();
  void recvReadComplete(const Request::CReqUserStoryReadComplete& data);

  Ref<SpriteRenderer> BackGround, Artworkobj;
  Ref<Story_ContentManager> DialogTrans;
  Ref<Object> A1, A2, A3;
  Ref<Object> ActorReady;  ///< Where skeletal actors wait out of sight.
  Ref<Image> Effctobj;     ///< The overlay of the fades.
  Ref<Image> boardimg;
  Ref<ScrollView> scrollRect;
  Ref<Canvas_Story> canvas_Story;  ///< A list to refresh once the story is reported, if anyone hands one in.

  int Storynumber = 0, Storytype = 0;
  int Nextidx = 0, Nextstring = 0;  ///< The following story, and the text that announces it.
  bool StoryMode = false;           ///< From the first row until the tap after the last.
  bool firstscene = false, battlescene = false, storyscene = false;
  int NowSceneNumber = 0, LastSceneNumber = 0;
  float delay = 0, fTime = 0;  ///< The seconds that the row must be shown, and that it has been.

  // What is on the stage and sounding. A row acts only where it differs.
  int BackGroundnum = 0, artworknum = 0;
  std::array<int, kStageSlots> NowActornum{}, face{};
  std::optional<std::string> NowBgm, NowSfx, NowVoice;
  std::vector<ReadytoStory> List_Story_Char;

  // The phases of the effects.
  bool whiteout = false, blackout = false, whitetwink = false;
  bool ShakeChar = false, offShakeChar = false, ShakeBG = false, offShakeBG = false;
  bool set = false;             ///< An effect is running.
  bool Effs = false;            ///< The fade is on its way back.
  bool trigger = false;         ///< The shakes are moving left.
  int effnum = 0, effnum2 = 0;  ///< The turns of the actors' shake and of the background's.

 private:
  struct Fade;
  struct Shake;

  // Loading and ending (script_player.cpp).
  void onCreate() override;
  void Set_Ready_Story(int storynumber);
  void preloadActors(const ScriptRow& row);
  void stageFirstActor(const ScriptRow& row);
  void endfunction();
  void clearStage();
  void handBack();

  // Rows (script_player_rows.cpp).
  std::array<Ref<Object>, kStageSlots> slots() const { return {A1, A2, A3}; }
  Ref<Object> skeletalActor(int actor) const;
  void showBackground(int number);
  void showArtwork(int number);
  void showActors(const ScriptRow& row);
  void leave(int slot);
  Object& enter(int slot, int actor);
  void showBox(const ScriptRow& row);
  void playSounds(const ScriptRow& row);

  // Effects (script_player_effects.cpp).
  void onFrame() override;
  void startEffect(int code);
  void stepFade(const Fade& fade);
  void stepShake(const Shake& shake);
  void stepReturn(const Shake& shake);
  Routine effectsec();

  Script script_;
  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
