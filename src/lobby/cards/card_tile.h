#pragma once

#include "core/game.h"

namespace game {

class PopupManager;
class SoundManager;
class UserData;

/// One card on the card screen. A tap opens its panel.
class PreFab_Card : public Component {
 public:
  /// `cardImg` is the card's number and `type` its kind.
  void Set_CardData(int cardImg, int cardCount, int type, int cardLevel, int rarity);
  void Clicked();
  void clearData();

  Ref<Image> CardImg, Starimg;
  Ref<Text> CardCountTxt, LevelTxt;
  Ref<Object> Levelupimg;  ///< Marks a card that has the copies for its next level, or needs no more.
  Ref<Object> arrow;
  int Type = 0, Rerity = 0, CardNumber = 0;

 private:
  void showProgress(int count, int level);

  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

/// Bobs the arrow of a level-up mark.
class PreFab_Card_Leveluparrow : public Component {
 public:
  bool downthis = false;

 private:
  void onFrame() override;
};

}  // namespace game
