#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqDailyList;
}

class PopupManager;
class SoundManager;
class UserData;

/// One day of the daily board.
class PreFab_Daily : public Component {
 public:
  /// `get` marks the day as taken; `Anim` stamps it before the player's eyes.
  void setDate(int day, const std::string& img, bool get, bool Anim);

  Ref<Image> Rewardimg, GetImage, geticon;
  Ref<Text> DayTxt;
  bool OnAnim = false;

 private:
  void onFrame() override;
};

struct DailyData {
  int number = 0;
};

/// The month's login rewards, one cell for each day.
class Daily : public Component {
 public:
  /// Adds the days that have no cell yet.
  void setDailyData(const Request::CReqDailyList& Dailydata);
  /// Today's stamp is held back until its claim has been granted: the answer may be a no, or never come.
  void showTodaysStamp(bool granted);
  void OnDaily();
  void Clicked();
  void ClearList();

  Ref<Text> Title;
  Ref<Image> Back;
  Ref<Object> DailyBox;
  std::vector<DailyData> List_Daily;

 private:
  Ref<PreFab_Daily> today_;

  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
