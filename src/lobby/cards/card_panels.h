#pragma once

#include "core/game.h"

// The panels of the card page, one for each kind of card. A card without a row leaves its panel as it was.

namespace game {

namespace Request {
struct CReqUserCardLevelUp;
}

class CardSummary;
class LevelUpOffer;
class SmallCard;

/// An episode card: what its episode pays, its three artworks and its next level.
class Type0 : public Component {
 public:
  void setType0(int Cardnum);
  void Clicked();
  void recvCardLevelup(const Request::CReqUserCardLevelUp& reply);

  Ref<CardSummary> summary;
  Ref<LevelUpOffer> offer;
  Ref<Text> CardValue;
  Ref<Image> CardRewardimg1, CardRewardimg2;
  Ref<Text> CardReward1, CardReward2;
  Ref<SmallCard> SmallCard1, SmallCard2, SmallCard3;
  Ref<Text> cardlevel2, cardlevel3;  ///< The levels that open the second and the third artwork.

 private:
  void showArtworks(int card, int rarity, int level);
};

/// A memory card: how many the player holds.
class Type1 : public Component {
 public:
  void setType1(int Cardnum);

  Ref<CardSummary> summary;
  Ref<Text> Count, CardValue;
};

/// An event card and its artwork.
class Type2 : public Component {
 public:
  void setType2(int Cardnum);

  Ref<CardSummary> summary;
  Ref<Text> CardValue;
  Ref<SmallCard> SmallCard1;
};

/// A character card: its effect in battle at this level and the next, and its artwork.
class Type3 : public Component {
 public:
  void setType3(int Cardnum);
  void Clicked();
  void recvCardData(const Request::CReqUserCardLevelUp& reply);

  Ref<CardSummary> summary;
  Ref<LevelUpOffer> offer;
  Ref<Text> CardValue, CardValueT;          ///< A caption and the effect.
  Ref<Text> NextCardValue, NextCardValueT;  ///< The same for the next level.
  Ref<SmallCard> SmallCard1;
};

}  // namespace game
