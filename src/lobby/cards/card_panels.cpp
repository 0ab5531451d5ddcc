/*
 * Fills the panel of one card and carries its level-up tap. The four setters run alike: switch the
 * panel on, let the summary fill the head and look up the row, stop if there is none, then add
 * what is special to the kind. Episode and character panels also share a LevelUpOffer, which shows
 * the price, sends the request on a tap and gets the reply back through the panel's own callback.
 * The panels keep no card number of their own; the offer remembers it.
 */
#include "lobby/cards/card_panels.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "lobby/cards/card_display.h"
#include "lobby/cards/card_summary.h"
#include "lobby/cards/level_up_offer.h"
#include "lobby/cards/small_card.h"

namespace game {

// Episode cards

COMPONENT(Type0) {
  FIELD(summary);
  FIELD(offer);
  FIELD(CardValue);
  FIELD(CardRewardimg1);
  FIELD(CardRewardimg2);
  FIELD(CardReward1);
  FIELD(CardReward2);
  FIELD(SmallCard1);
  FIELD(SmallCard2);
  FIELD(SmallCard3);
  FIELD(cardlevel2);
  FIELD(cardlevel3);
  HANDLER(Clicked);
  CALLBACK(recvCardLevelup);
}

void Type0::setType0(int Cardnum) {
  setActive(true);
  const CardRow* card = summary->show(Cardnum);
  if (!card) return;
  const int level = playerRecord().Get_CardLevel(Cardnum);
  offer->show(*card);
  setUiText(CardValue, card->card_info);
  showEpisodeRewards(Cardnum, level, {CardRewardimg1, CardRewardimg2}, {CardReward1, CardReward2});
  showArtworks(Cardnum, card->rarity, level);
}

void Type0::showArtworks(int card, int rarity, int level) {
  // With rarity 3 the levels are {0, 4, 6}, so a card at level 5 shows its first two artworks and
  // a locked third.
  const auto opensAt = artworkLevels(rarity);
  cardlevel2->setNumber(opensAt[1]);
  cardlevel3->setNumber(opensAt[2]);

  // The two level captions are already set here, as they depend on the rarity alone and not on
  // this row.
  const auto* row = rowByIdx(playerRecord().tB_CARD_EPISODEC.TB_CARD_EPISODE, card);
  if (!row) return;
  const auto show = [level](SmallCard& thumbnail, int fromLevel, int icon, int artwork) {
    level >= fromLevel ? thumbnail.setData(icon, artwork) : thumbnail.setClear();
  };
  show(*SmallCard1, opensAt[0], row->icon1, row->artwork1);
  show(*SmallCard2, opensAt[1], row->icon2, row->artwork2);
  show(*SmallCard3, opensAt[2], row->icon3, row->artwork3);
}

// The string has to match the name registered with CALLBACK above, since the reply is to come back
// to this panel under it.
void Type0::Clicked() { offer->request(*this, "recvCardLevelup"); }

void Type0::recvCardLevelup(const Request::CReqUserCardLevelUp& reply) { offer->receive(reply); }

// Memory cards

COMPONENT(Type1) {
  FIELD(summary);
  FIELD(Count);
  FIELD(CardValue);
}

void Type1::setType1(int Cardnum) {
  setActive(true);
  const CardRow* card = summary->show(Cardnum);
  if (!card) return;
  Count->setNumber(playerRecord().Get_CardCount(Cardnum));
  setUiText(CardValue, card->card_info);
}

// Event cards

COMPONENT(Type2) {
  FIELD(summary);
  FIELD(CardValue);
  FIELD(SmallCard1);
}

void Type2::setType2(int Cardnum) {
  setActive(true);
  const CardRow* card = summary->show(Cardnum);
  if (!card) return;
  setUiText(CardValue, card->card_info);
  if (const auto* row = rowByIdx(playerRecord().tB_CARD_EVENTC.TB_CARD_EVENT, Cardnum)) {
    SmallCard1->setData(row->icon, row->illust);
  }
}

// Character cards

COMPONENT(Type3) {
  FIELD(summary);
  FIELD(offer);
  FIELD(CardValue);
  FIELD(CardValueT);
  FIELD(NextCardValue);
  FIELD(NextCardValueT);
  FIELD(SmallCard1);
  HANDLER(Clicked);
  CALLBACK(recvCardData);
}

void Type3::setType3(int Cardnum) {
  constexpr int kEffectCaption = 50021, kNextEffectCaption = 50022;
  setActive(true);
  const CardRow* card = summary->show(Cardnum);
  if (!card) return;
  offer->show(*card);

  const UserData& record = playerRecord();
  setUiText(CardValue, kEffectCaption);
  setUiText(NextCardValue, kNextEffectCaption);
  // One row holds both texts: `script1` for the level asked for and `script2` for the one after
  // it, so the next level needs no second lookup.
  if (const auto* effects = cardEffects(record, Cardnum, record.Get_CardLevel(Cardnum))) {
    setUiText(CardValueT, effects->script1);
    setUiText(NextCardValueT, effects->script2);
  }
  // If several rows carry the number, the last one gives the artwork.
  const auto* art =
      lastMatch(record.tB_CARD_CHARACTERC.TB_CARD_CHARACTER, [&](auto& row) { return row.idx == Cardnum; });
  if (art) SmallCard1->setData(art->icon, art->illust);
}

void Type3::Clicked() { offer->request(*this, "recvCardData"); }

void Type3::recvCardData(const Request::CReqUserCardLevelUp& reply) { offer->receive(reply); }

}  // namespace game
