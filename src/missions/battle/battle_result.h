#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserMapList;
struct CReqUserMapPlayComplate;
struct CReqUserMapPlayFailed;
struct StageReply;
}  // namespace Request

class Canvas_Mission;
class LodingCanvasSc;
class Popup_BattleEndPopup;
class PopupManager;
class SoundManager;
class ThanksPanel;
class UserData;

/// What a battle has brought, and the choice between the map and another try.
class BattleResult : public Component {
 public:
  /// `charnum` is the slot of the teammate.
  void setWinBattleResult(const Request::CReqUserMapPlayComplate& data, int charnum, Popup_BattleEndPopup& sc,
                          int type);
  void setLoseBattleResult(const Request::CReqUserMapPlayFailed& data, int charnum, Popup_BattleEndPopup& sc);
  void recvMapData(const Request::CReqUserMapList& data);
  void close();
  void reTrybutton();

  Ref<ThanksPanel> panel;
  Ref<Object> anim;  ///< The end popup's gloom.
  Ref<Object> rays;
  Ref<Text> Ok;
  Ref<Button> Retrybutton;
  int Type = 0;

 private:
  void take(const Request::StageReply& data, Popup_BattleEndPopup& sc);
  void cover();
  Routine leave();
  Routine retry();

  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<Canvas_Mission> canvas_Mission{"MissonCanvas"};
  Found<LodingCanvasSc> lodingCanvasSc{"SceneLodingCanvas"};
  Found<SoundManager> soundManager{"SoundManager"};
  Ref<Popup_BattleEndPopup> popup_BattleEndPopup;
};

}  // namespace game
