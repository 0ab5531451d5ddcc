#pragma once

#include "core/game.h"

namespace game {

namespace Request::Data {
struct SpecialEventInfo;
}

class Popup_Events;
class UserData;

/// One goods of a special event.
class PreFab_Event : public Component {
 public:
  /// `eventpoint` is the points needed in all, `Buygoods` how often it was obtained, `GetOn` whether it is
  /// next.
  void setEventFab(int eventpoint, const Request::Data::SpecialEventInfo& goods, int Buygoods, bool GetOn,
                   Popup_Events& sc);
  void Click();

  Ref<Text> Point, Reward, Get;
  Ref<Image> RewardImg, GetImage;
  Ref<Button> button;
  int Idx = 0, EventIdx = 0, EvPoint = 0;

 private:
  void showCurrency(int id, int amount);
  void showCard(int number, int amount);
  void showStory();
  void showCostume(int number);
  void showTallPicture(std::string_view path);
  void label(std::string_view reward);

  Ref<Popup_Events> popup_Events;
  Found<UserData> userData{"UserData"};
};

}  // namespace game
