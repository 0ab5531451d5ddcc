#pragma once

#include "core/game.h"
#include "missions/map/map_rules.h"

namespace game {

class Popup_L;
class PopupManager;

/// The page of a closed area: what opening it takes, with what the player lacks in red.
class Popup_BattlePopupLocked : public Component {
 public:
  void setlockedpopup(int area, Popup_L& Sc);
  void MapOpen();
  void recvMapData(const Request::CReqBuyUserMap& data);

  Ref<Object> serverlodingblack;
  Ref<Button> OpenButton;
  Ref<Image> charimg, charimg2, needsimg, areaimg;
  Ref<Text> title, charlevel, charlevel2, needstxt, difftxt;
  int Area = 0;

 private:
  void showPrice(const AreaRow& row);
  void showCharacters(const AreaRow& row);
  void showConditions(const AreaConditions& met);

  Ref<Popup_L> popup_L;
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
