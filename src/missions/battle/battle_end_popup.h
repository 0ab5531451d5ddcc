#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqResult;
struct CReqUserMapPlayComplate;
struct CReqUserMapPlayFailed;
}  // namespace Request

class BattleMode;
class LodingCanvasSc;
class PopupManager;
class SceneData;

/// The banner that drops when a battle is decided. It reports the outcome, and hands the reply to the result.
class Popup_BattleEndPopup : public Component {
 public:
  void setBattleEnd(bool result, int reward, LodingCanvasSc& Sc, BattleMode& Sc2, int charnum);
  /// Puts the banner away and sends the report.
  void clicked();
  void recvWinData(const Request::CReqUserMapPlayComplate& data);
  void recvloseData(const Request::CReqUserMapPlayFailed& data);

  // The two ways out of the result. Both expect the curtain to be up.
  void exitthis();
  void Retrythis();

  Ref<Image> Resultimg;
  Ref<Object> BlackBoard;  ///< Stays up until the battle is left or retried.
  Ref<Object> obj2;        ///< Shows that the report is under way.
  Ref<Image> anim;         ///< A gloom that only a victory lifts.
  int Reward = 0;

 private:
  void onFrame() override;
  Routine Func1();
  bool accepted(const Request::CReqResult& reply);

  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SceneData> scene{"SceneData"};
  Ref<LodingCanvasSc> lodingCanvasSc;
  Ref<BattleMode> battlemode;
  int Charnum = 0;
  bool Result = false;
  bool Downthis = false;
};

}  // namespace game
