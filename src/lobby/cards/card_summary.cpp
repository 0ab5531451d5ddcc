/*
 * Looks up a card and fills the head of its panel, then returns the row so that the panel need not
 * search again. The lookup comes before any change to the view.
 */
#include "lobby/cards/card_summary.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/rewards/reward_icon.h"
#include "lobby/cards/card_display.h"

namespace game {
namespace {

constexpr int kKindCaption = 80031, kRarityCaption = 80032;
// In the order of CardKind: a character card, kind 3, takes 50020.
constexpr std::array<int, kCardKindCount> kKindTexts{10019, 10020, 10021, 50020};
constexpr std::array<int, kTopRarity> kRarityTexts{80040, 80041, 80042, 80043};

}  // namespace

COMPONENT(CardSummary) {
  FIELD(Cardimg);
  FIELD(Starimg);
  FIELD(Title);
  FIELD(Kind);
  FIELD(KindT);
  FIELD(Rere);
  FIELD(RereT);
}

const CardRow* CardSummary::show(int number) {
  const CardRow* card = rowByIdx(playerRecord().tB_CARD_LISTC.TB_CARD_LIST, number);
  if (!card) return nullptr;
  Cardimg->setSprite(cardPath(number));
  if (card->kind == kEpisodeCard || card->kind == kCharacterCard) {
    showTwinklingRarity(*Starimg, card->rarity);
  } else {
    showRarity(*Starimg, card->rarity);
  }
  setUiText(Title, card->name);
  setUiText(Kind, kKindCaption);
  setUiText(Rere, kRarityCaption);
  // The check keeps the kind within the array. An unknown kind leaves the text that was there.
  if (card->kind >= 0 && card->kind < kCardKindCount) setUiText(KindT, kKindTexts[card->kind]);
  // Rarities start at 1, so rarity 1 reads entry 0, text 80040.
  if (isRarity(card->rarity)) setUiText(RereT, kRarityTexts[card->rarity - 1]);
  return card;
}

}  // namespace game
