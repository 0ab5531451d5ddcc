#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserPossessEpisodeComplete;
}

class PopupManager;
class SoundManager;
class ThanksPanel;
class UserData;

/// What a balloon may show.
struct PageData {
  int comment = 0, img = 0, emotion = 0;
  std::string voice;
};

/// Looks in on a running episode, which the player may give up or, for ther, finish at once.
class Poup_MissionPage : public Component {
 public:
  /// By card number, seconds left and character id.
  void setMissionPage(int idx, int RemainTime, int charnum);
  /// The episode runs on.
  void exitPage();

  // Giving up: ask, cancel, confirm.
  void giveupoutobj() { Giveupobj->setActive(true); }
  void giveupobjexit() { Giveupobj->setActive(false); }
  void GiveUp();
  void recvComp(const Request::CReqUserPossessEpisodeComplete& data);

  // Finishing at once: ask, cancel, confirm, and close the rewards.
  void QuickFinish();
  void closeQuickbutton();
  void Clicked();
  void recvthircomp(const Request::CReqUserPossessEpisodeComplete& data);
  void Clicked2();

  Ref<Image> CardImg;
  Ref<Text> TitleTxt, RewardTxt, TimerTxt, TherTxt;
  Ref<Object> animTrans, LeftTrans, RightTrans, Giveupobj, therobj, balckboard;
  Ref<Button> Quickbutton;
  Ref<ThanksPanel> reword;

  int missionidx = 0, charactherNumber = 0;
  float RemainTimer = 0;
  float Timer = 0;      ///< Since the last balloon.
  bool PageOn = false;  ///< It counts down and talks.
  bool Loc = false;     ///< The next balloon goes on the right.
  std::vector<PageData> List_Page;

 private:
  void onFrame() override;
  /// Shows the page and sets it going; also after a refusal, when the episode has run on.
  void play();
  void clearPage();
  void hide();
  void addBalloon();

  int card_ = 0;
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
