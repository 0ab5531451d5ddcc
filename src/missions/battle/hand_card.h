#pragma once

#include "core/game.h"

namespace game {

class BattleMode;
class SoundManager;
class UserData;

/// A card in the player's hand. It flips in, takes one tap in the player's turn, flashes, and flips out.
class PreFab_BattleCard : public Component {
 public:
  /// A number without a row leaves a card that never comes in.
  void setCardData(int cardnumber, BattleMode& Sc, int number);
  /// The tap, be it the player's or the auto mode's.
  void usedCard();
  void Cardoff() { CardOn = false; }
  void DelCard() { DeSelCard = true; }
  void DesCard() { object().destroy(); }

  Ref<Image> CardImg;
  Ref<Image> CardEffect;  ///< A copy over the picture, which swells and fades when the card is played.
  Ref<Image> PowerImg, RereImg;
  Ref<Image> CardOnImg;  ///< Bobs over the card in the player's turn.
  Ref<Text> PowerTxt;
  int Type = 0;   ///< A `BattleCardType`.
  int Value = 0;  ///< In percent.
  int Slotnumber = 0;
  bool CardOn = false;  ///< It takes a tap.

 private:
  void onFrame() override;
  void bobHighlight();
  bool flipTo(float width);

  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
  Ref<BattleMode> battlemode;
  bool ReadyCard = false, SelCard = false, DeSelCard = false;
  bool userturn = false;
  bool trigger = false;  ///< The highlight is on its way down.
};

}  // namespace game
