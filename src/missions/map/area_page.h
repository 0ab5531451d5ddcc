#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserMapPlay;
}

class Canvas_Mission;
class LodingCanvasSc;
class MainCanvasSc;
class Popup_BattleSkip;
class Popup_L;
class SceneData;
class SoundManager;
class TeammatePicker;
class UserData;

/// The picture of something that a level may pay.
class Popup_BattleReward : public Component {
 public:
  void setReward(int value);

  Ref<Image> img;
};

/// The page of an open area, where the player picks a level and a teammate, and starts or skips the stage.
class Popup_BattlePopup : public Component {
 public:
  void setBattelPopup(int area);
  void Rightbtn() { stepLevel(+1); }
  void Leftbtn() { stepLevel(-1); }
  /// Lets the stage be started or skipped exactly when the level, the teammate and the aether allow it.
  void TeammateCheck();
  void StartBattle();
  void recvData(const Request::CReqUserMapPlay& data);
  void SkipButton();

  Ref<Text> Title, Contribution, level, Cost;
  Ref<Image> Ground, Frame, jewel;
  Ref<Object> RewardTrans, Left, Right;
  Ref<Button> button, button2;  ///< Start and skip.
  Ref<TeammatePicker> teammates;
  Ref<Popup_BattleSkip> battleskip;
  int stagearea = 0, stageLevel = 0, minlevel = 0, maxlevel = 0;

 private:
  void showContribution();
  void stepLevel(int step);
  void showLevel();
  void rewardCheck();
  bool EtherCheck();
  bool LevelCheck();
  void handOver();

  Found<Popup_L> frame{"Popup_L"};
  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<LodingCanvasSc> lodingCanvas{"SceneLodingCanvas"};
  Found<MainCanvasSc> mainCanvas{"MainCanvas"};
  Found<Canvas_Mission> canvas_Mission{"MissonCanvas"};
  Found<SoundManager> soundManager{"SoundManager"};
};

}  // namespace game
