#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserPossessEpisodeStart;
}

class Canvas_Mission;
class Popup_L;
class PopupManager;
class TeammatePicker;
class UserData;

/// The page on which the player sends a character on a card's episode.
class Popup_Mission : public Component {
 public:
  /// By card number.
  void setMission(int Missionidx);
  /// Lets the episode be started exactly when the teammate and the aether allow it.
  void EtherCheck();
  void clicked();
  void recvEpStart(const Request::CReqUserPossessEpisodeStart& data);

  Ref<Text> TitleTxt, MissionValue, LevelTxt, RewardValue1, RewardValue2, NeedPoint;
  Ref<Image> Cardimg, Starimg, icon1, icon2;
  Ref<TeammatePicker> teammates;
  Ref<Button> button;
  int missionidx = 0;  ///< The card.
  int idx = 0;         ///< The episode that its level calls for.

 private:
  void showCard(int cardLevel);
  void showWithFrame(bool show);

  Found<Popup_L> Parent{"Popup_L"};
  Found<UserData> userData{"UserData"};
  Found<Canvas_Mission> canvas_Mission{"MissonCanvas"};
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
