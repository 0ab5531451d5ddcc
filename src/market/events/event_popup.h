#pragma once

#include "core/game.h"
#include "core/net/replies.h"

namespace game {

class MainCanvasSc;
class PopupManager;
class PreFab_Event;
class SoundManager;
class UserData;

struct EventData {
  int idx = 0;
  Ref<PreFab_Event> obj;
};

/// The point shop of a special event. Points are not spent: each goods lies further along, and they are taken
/// in order.
class Popup_Events : public Component {
 public:
  /// The popup shows once the player's points have arrived.
  void EventButtonSet(const Request::CReqSpecialEventList& data);
  void getEvPoint();
  void recvPoint(const Request::CReqUserSpecialEvent& data);

  /// Takes the goods `itemidx`, if the player has reached `pointdata` points.
  void retEventPoint(int pointdata, int itemidx, int eventidx);
  void recvData(const Request::CReqUserSpecialEventBuyGoods& data);
  void stateCheck(const Request::CReqSpecialEventList& data);

  void Rewardexit();
  void Noobjexit();
  void Exitthis();

  Ref<Image> Banner;
  Ref<Text> eventbannertxt, Evpointtxt;
  Ref<Object> EventBox, BlackBoard;
  Ref<Object> board2;  ///< The backdrop of the two small panels.
  Ref<Object> NoObj, RewardObj, RewordBox;
  Ref<Text> noNotice, noValue, ok2, enjiText, ok;

  std::vector<EventData> List_Event;
  int EvPoint = 0, Evidx = 0;
  std::string pointName;
  Request::CReqSpecialEventList SeList;

 private:
  void onCreate() override;
  void fillRows(const Request::CReqUserSpecialEvent& progress);
  PreFab_Event& findOrAddRow(int idx);
  void returnToLobby();

  /// From the list's arrival to the close, so that late points do not open the popup again.
  bool wanted_ = false;

  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SoundManager> sound{"SoundManager"};
  Found<UserData> userData{"UserData"};
  Found<MainCanvasSc> mainCanvas{"MainCanvas"};
};

}  // namespace game
