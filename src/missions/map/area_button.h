/*
 * A map button that holds the number of its area and handles the click on it.
 */
#pragma once

#include "core/game.h"

namespace game {

class PopupManager;
class SoundManager;
class UserData;

/// An area on the battle map.
class Mission_Chapter : public Component {
 public:
  void clickbtn();

  // Needed by onCreate() already, for the name.
  int area = 0;
  Ref<Text> label;
  Ref<Object> Lock, Newimg;

 private:
  void onCreate() override;

  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
