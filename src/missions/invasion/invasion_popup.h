#pragma once

#include "core/data/tables/date_time.h"
#include "core/data/tables/rows.h"
#include "core/game.h"

namespace game {

namespace Request {
struct CReqServerTime;
struct CReqUserRewardMonsterInvasion;
}  // namespace Request

class CharMessgeBox;
class MainCanvasSc;
class PopupManager;
class SoundManager;
class ThanksPanel;
class UserData;

/// A monster that invades the lobby. Each tap takes one of its hit points, until it falls or time runs out.
class Popup_MonsterInvation : public Component {
 public:
  void Set_MonsterInvations(int monsterNumber, int monsterName, int monsterLevel, int monsterHp,
                            const std::string& sfx, int reward, int remaintime);
  /// A tap on the monster.
  void MonsterEffect();
  /// Closes the result.
  void clicked();

  void recvTime(const Request::CReqServerTime& data);
  void CheckRecvTime(const Request::CReqServerTime& data);
  void recvRewardData(const Request::CReqUserRewardMonsterInvasion& data);

  Ref<Image> Monsterimg;
  Ref<Image> Effectimg;  ///< A ghost of the picture, which bursts out of it at a hit.
  Ref<Image> BackGround;
  Ref<CharMessgeBox> favimg;    ///< The favourite opens and closes the fight.
  Ref<CharMessgeBox> UnderBar;  ///< Anyone may cheer a hit.
  Ref<Slider> MonsterHp;
  Ref<Animator> Ef1, Ef2, Ef3;
  Ref<Text> MonsterName, MonsterLevel;
  std::array<Ref<Image>, 5> Timerimg;  ///< Four digits, then the colon.
  Ref<Object> button;

  Ref<ThanksPanel> Rewardobj;  ///< The result, which outlasts the popup.
  Ref<Object> rays, noReward;  ///< What it shows after a win; after a time-out.
  Ref<Text> ok;

  float Timer = 0;       ///< Seconds left.
  bool Testing = false;  ///< Runs the resume check in the next frame.

 private:
  using resData = TB_MONSTER_RESPONDC::Array;
  /// The `kind` of a comment.
  enum Moment { kOpening, kHit, kBeaten, kTimeOut };

  void onPause(bool paused) override;
  void onFrame() override;
  void TimerFunc();
  void stepBackground();
  void stepHit();
  void stepClosingFade();
  void restPictures();
  void endFight(Moment moment);
  void favcharbarOn(Moment moment);
  void UnderBarON();
  void comment(CharMessgeBox& bar, Moment moment);
  void showEscape();
  void dressResult(bool beaten);
  void clearGameData();

  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
  Found<MainCanvasSc> mainCanvas{"MainCanvas"};
  Found<PopupManager> popupManager{"PopupCanvas"};

  float startTimertime = 0;  ///< The seconds that were left at `starttime`.
  std::optional<DateTime> starttime;
  int OnOutputTimer = 0;  ///< The second that the clock shows.
  bool GameOn = false;
  bool TimerCheck = false;  ///< The clock runs.
  bool Last = false;        ///< The fight is over, one way or the other.
  bool Effect = false;      ///< A hit is being shown, and taps wait for its end.
  bool effon = false;       ///< That hit has its effect.
  bool GameclearOn = false;
  bool bgtrig = false;  ///< The background is on its way to opaque.
  float timer = 0;      ///< How long a comment has been held.
};

}  // namespace game
