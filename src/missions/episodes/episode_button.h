#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserCharacter;
struct CReqUserPossessEpisodeComplete;
}  // namespace Request

class Canvas_Mission;
class PopupManager;
class SoundManager;
class UserData;

/// A line that the row of a running episode may show.
struct MissionData {
  int idx = 0;  ///< An interface text.
};

/// A row of the episode list. A tap takes the episode's next step: start it, look in on it, or collect it.
class PreFab_MissionButton : public Component {
 public:
  void Set_MissionButtion(Canvas_Mission& sc, int idx, int cardno);
  void Clicked();
  void recvChar(const Request::CReqUserCharacter& data);
  void recvEpisodeComplete(const Request::CReqUserPossessEpisodeComplete& data);

  Ref<Image> CardImg;  ///< The walking character is its child.
  Ref<Object> button, level, aether;
  Ref<Text> CardLevel, Missionname, MissionText, MissionTime, MissinoCost, NoMissionText, CompTxt;
  Ref<Text> MissionTime2;  ///< The countdown, and then the call to collect.

  int missionidx = 0, Cardidx = 0;
  bool MissionOn = false;  ///< It counts down.
  bool Complete = false;   ///< A tap collects.
  float Timer = 0;         ///< Since the line last changed.
  float Timer2 = 0;        ///< The seconds left.
  float limitTimer = 5;
  std::vector<MissionData> List_Mission;

 private:
  enum class Look { kLocked, kIdle, kRunning, kComplete };

  void onFrame() override;
  void setLook(Look look);
  void showLocked();
  void showIdle(int episode);
  void showRunning(int secondsLeft);
  void showComplete();
  void showAnyLine();

  Ref<Canvas_Mission> canvas_Mission;
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
