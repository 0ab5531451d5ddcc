#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserMapList;
struct CReqUserMapSkipPlay;
}  // namespace Request

class MainCanvasSc;
class Popup_BattlePopup;
class Popup_L;
class PopupManager;
class Skip_Video;
class SoundManager;
class ThanksPanel;
class UserData;

/// Pays tickets and aether for the rewards of several wins on a cleared level, without the battles.
class Popup_BattleSkip : public Component {
 public:
  /// `charnum` is the teammate's id.
  void setData(int stagearea, int stagelevel, int charnum);
  void Right() { setTries(Try + 1); }
  void Left() { setTries(Try - 1); }
  void Back();
  void skip();
  void recvSkip(const Request::CReqUserMapSkipPlay& data);
  void recvMapData(const Request::CReqUserMapList& data);
  /// The popup hub calls this once the reply has come and the video has ended.
  void rewardOn();
  void close();

  Ref<Text> EhterValue, SkipCouponValue, TryCount, eventpoint;
  Ref<Button> skipbutton;
  Ref<Object> Leftbut, Rightbut;
  Ref<Popup_BattlePopup> battlePopup;

  // These lie outside the frame, which closes when the skip is sent.
  Ref<Object> blackobj, anim;
  Ref<Skip_Video> skip_Video;
  Ref<ThanksPanel> RewordObj;

  int Stagearea = 0, Stagelevel = 0, Charnum = 0, Try = 1;
  int NowEther = 0, MaxCoupon = 0;  ///< What the player had when the page opened.
  int thisMapCost = 0;

 private:
  void setTries(int tries);
  void callOff();

  Found<Popup_L> frame{"Popup_L"};
  Found<UserData> userData{"UserData"};
  Found<MainCanvasSc> mainCanvasSc{"MainCanvas"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SoundManager> soundManager{"SoundManager"};
};

}  // namespace game
