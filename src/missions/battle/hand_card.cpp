/*
 * Runs one card of the hand through flags that onFrame polls. ReadyCard turns the card in and then
 * opens it to taps through CardOn; SelCard runs the flash and then hands type, value and slot to
 * the battle; DeSelCard turns the card out and destroys it. While the battle is held, onFrame does
 * nothing, so each of these motions waits.
 */
#include "missions/battle/hand_card.h"

#include "core/data/picture_paths.h"
#include "core/data/user_data.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/sound_manager.h"
#include "missions/battle/battle.h"

namespace game {
namespace {

/// By `BattleCardType`; a plain card has none.
constexpr std::array kKindIcons{"", "img_power3", "img_critical2", "img_heal2"};

// Per second: a turn over the full width of 1 takes 0.2 seconds.
constexpr float kFlipSpeed = 5;
constexpr Vec2 kFlashGrowth{0.5f};
constexpr float kFlashFade = 2;
constexpr float kHighlightLow = 149, kHighlightHigh = 170;

}  // namespace

COMPONENT(PreFab_BattleCard) {
  FIELD(CardImg);
  FIELD(CardEffect);
  FIELD(PowerImg);
  FIELD(RereImg);
  FIELD(CardOnImg);
  FIELD(PowerTxt);
  HANDLER(usedCard);
}

void PreFab_BattleCard::setCardData(int cardnumber, BattleMode& Sc, int number) {
  battlemode = Sc;
  Slotnumber = number;
  const auto* row = rowByIdx(userData->tB_CARD_CHARACTERC.TB_CARD_CHARACTER, cardnumber);
  if (!row) return;

  CardImg->setSprite(cardPath(row->img));
  CardEffect->sprite = CardImg->sprite;
  Type = row->type;
  if (Type == kPlainCard) PowerImg->color = kTransparent;
  // The check keeps the index inside kKindIcons; a type outside it sets no icon.
  if (Type > kPlainCard && Type <= kHealCard) {
    PowerImg->setSprite(fmt::format("PatchRes/Ui/UI_Episode/{}", kKindIcons[Type]));
  }
  showRarity(*RereImg, row->rairty);
  Value = row->value;
  PowerTxt->setText(fmt::format("{}%", Value));
  ReadyCard = true;
}

void PreFab_BattleCard::usedCard() {
  // userturn is the copy from the last frame that was not held, so a tap goes by what the
  // highlight showed.
  if (!CardOn || !userturn) return;
  sound->SFXChange(kButtonSound);
  battlemode->UsedCard2();
  SelCard = true;
}

void PreFab_BattleCard::onFrame() {
  if (battlemode && battlemode->held()) return;
  userturn = battlemode && battlemode->UserTurn;
  CardOnImg->setActive(userturn);
  if (userturn) bobHighlight();

  // A card that is withdrawn half-way in must not be pulled both ways.
  if (ReadyCard && !DeSelCard && flipTo(1)) {
    ReadyCard = false;
    CardOn = true;
  }
  // The tap itself only reports UsedCard2; the effect reaches the battle here, when the flash has
  // faded. At a fade of 2 per second a full alpha of 1 lasts half a second.
  if (SelCard && swellAndFade(*CardEffect, kFlashGrowth, kFlashFade)) {
    SelCard = false;
    battlemode->UsedCard(Type, static_cast<float>(Value), Slotnumber);
  }
  if (DeSelCard && flipTo(0)) DesCard();
}

void PreFab_BattleCard::bobHighlight() {
  float& y = CardOnImg->object().position.y;
  y += trigger ? -1.f : 1.f;
  // Rising from 169, y becomes 170 and trigger turns true; the fall then goes on until y is no
  // longer above 149.
  trigger = trigger ? y > kHighlightLow : y >= kHighlightHigh;
}

/// One frame of a turn about the card's upright axis. Whether the turn is complete.
bool PreFab_BattleCard::flipTo(float width) {
  float& shown = object().scale.x;
  const float before = std::exchange(shown, moveTowards(shown, width, kFlipSpeed * deltaTime()));
  // The flash copy gets the change and not the width itself, so whatever it has swollen by is
  // kept: a step from 0.5 to 0.6 adds 0.1 to it.
  CardEffect->object().scale.x += shown - before;
  return shown == width;
}

}  // namespace game
