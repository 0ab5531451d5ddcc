/*
 * Draws one card's tile and opens its page on a tap. Set_CardData serves for the first drawing and
 * for later ones; it stores number, kind and rarity first, because showProgress and Clicked work
 * from those fields.
 */
#include "lobby/cards/card_tile.h"

#include "core/data/picture_paths.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"
#include "core/shell/swing.h"
#include "lobby/cards/card_display.h"
#include "lobby/cards/card_rules.h"

namespace game {

COMPONENT(PreFab_Card) {
  FIELD(CardImg);
  FIELD(Starimg);
  FIELD(CardCountTxt);
  FIELD(LevelTxt);
  FIELD(Levelupimg);
  FIELD(arrow);
  HANDLER(Clicked);
}

void PreFab_Card::Set_CardData(int cardImg, int cardCount, int type, int cardLevel, int rarity) {
  CardNumber = cardImg;
  Type = type;
  CardImg->setSprite(cardPath(CardNumber));
  // Stores the new rarity and compares the old one, so a redraw after a level-up leaves the stars
  // alone. showProgress below prices the card by the stored value.
  if (std::exchange(Rerity, rarity) != rarity) showTwinklingRarity(*Starimg, rarity);

  switch (Type) {
    case kEpisodeCard:
    case kCharacterCard: showProgress(cardCount, cardLevel); break;
    case kMemoryCard:
      CardCountTxt->setNumber(cardCount);
      LevelTxt->setText("");
      break;
    case kEventCard:
      CardCountTxt->setText("");
      // Switches off the object that holds the count, and not just its text.
      CardCountTxt->object().parent()->setActive(false);
      LevelTxt->setText("");
      break;
  }
}

void PreFab_Card::showProgress(int count, int level) {
  LevelTxt->setText(cardLevelText(level));
  const CardRow* card = rowByIdx(userData->tB_CARD_LISTC.TB_CARD_LIST, CardNumber);
  // At the top level there is nothing to price, so this returns before the cost lookup.
  if (card && level == card->level_max) {
    CardCountTxt->setText("MAX");
    Levelupimg->setActive(true);
    arrow->setActive(false);
    return;
  }
  const auto costs = levelUpCosts(*userData, Type, CardNumber, Rerity, level);
  const int needed = costs.empty() ? 0 : costs.back().copies;
  CardCountTxt->setText(copiesText(count, needed));
  // Weighs the copies alone: 3 of 5 hides the mark, 5 of 5 shows it. The offer on the card's panel
  // weighs the gold as well.
  Levelupimg->setActive(count >= needed);
}

void PreFab_Card::Clicked() {
  sound->SFXChange(kButtonSound);
  popupManager->Func_Cardup(Type, CardNumber);
}

void PreFab_Card::clearData() {
  CardImg->sprite = Starimg->sprite = nullptr;
  object().destroy();
}

COMPONENT(PreFab_Card_Leveluparrow) { FIELD(downthis); }

void PreFab_Card_Leveluparrow::onFrame() {
  constexpr float kLowest = 17, kHighest = 22, kSpeed = 5;
  // The upper limit goes in first because the flag marks the way down. CardLevelup passes the
  // lower one first for flags that mark a rise.
  swing(object().position.y, downthis, kHighest, kLowest, kSpeed);
}

}  // namespace game
