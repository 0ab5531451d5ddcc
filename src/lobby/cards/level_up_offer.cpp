/*
 * Prices a card's next level, asks the server for it and passes the outcome on. `show` must come
 * first: it stores the card number that both `request` and `receive` use. A request closes the
 * panel and its popup and puts the cover up; the reply then either lifts the cover with an alert
 * or updates the player record and opens the result.
 */
#include "lobby/cards/level_up_offer.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/alert.h"
#include "core/shell/popup_hub.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/shortfall.h"
#include "core/shell/sound_manager.h"
#include "lobby/cards/card_display.h"
#include "lobby/cards/level_up_result.h"

namespace game {

COMPONENT(LevelUpOffer) {
  FIELD(Level);
  FIELD(Count);
  FIELD(NeedGold);
  FIELD(Levelup);
  FIELD(arrow);
  FIELD(topLevelNote);
  FIELD(button);
  FIELD(Parent);
  FIELD(CardLevelup);
  FIELD(black);
}

void LevelUpOffer::show(const CardRow& card) {
  CardNumber = card.idx;
  // Cleared for each card, since showCost sets it just when it finds a price.
  Nextcount = 0;
  const int level = userData->Get_CardLevel(CardNumber);
  const bool atTop = level == card.level_max;
  Level->setText(cardLevelText(level));
  arrow->setActive(!atTop);
  button->setActive(!atTop);
  topLevelNote->setActive(atTop);
  NeedGold->setText("-");
  // showTopLevel sets no colours, so those left by the last card are reset here.
  Count->color = NeedGold->color = kWhite;
  if (atTop) {
    showTopLevel();
  } else {
    showCost(card, level);
  }
}

void LevelUpOffer::showTopLevel() {
  logDebug("Cardlevel max");
  Count->setText("MAX");
  Levelup->setActive(true);
}

void LevelUpOffer::showCost(const CardRow& card, int level) {
  // A level that the tables do not price is not for sale.
  bool enoughGold = false;
  // Without a price row Nextcount stays 0 and the copies pass as enough, so it is `enoughGold`,
  // still false, that keeps the button off.
  if (const auto costs = levelUpCosts(*userData, card.kind, card.idx, card.rarity, level); !costs.empty()) {
    const auto [copies, gold] = costs.front();
    Nextcount = copies;
    NeedGold->setNumber(gold);
    enoughGold = showWhetherMet(*NeedGold, userData->Get_Gold() >= gold, kWhite);
    if (!enoughGold) logDebug("Need more Gold, Need gold : {}", gold);
  }

  const int count = userData->Get_CardCount(CardNumber);
  Count->setText(copiesText(count, Nextcount));
  const bool enoughCopies = showWhetherMet(*Count, count >= Nextcount, kWhite);
  // Both have to be met: with 6 of 4 copies but 900 of 1000 gold the button stays off, and so does
  // the mark.
  button->interactable = enoughCopies && enoughGold;
  Levelup->setActive(button->interactable);
  if (!enoughCopies) logDebug("Up Dinied : {}, {}", count, Nextcount);
  if (button->interactable) logDebug("Upgread On : {}, {}", count, Nextcount);
}

void LevelUpOffer::request(Component& panel, std::string callback) {
  sound->SFXChange(kButtonSound);
  const int copy = userData->Get_Cardidx(CardNumber);
  send(Message::CUserCardLevelUp{.idx = copy, .card_idx = CardNumber}, panel, std::move(callback));
  panel.setActive(false);
  black->setActive(true);
  Parent->Exitthis();
  logDebug("idx : {}, card_idx : {}", copy, CardNumber);
}

void LevelUpOffer::receive(const Request::CReqUserCardLevelUp& reply) {
  if (reply.RESULT != 0) {
    // No result page follows a refusal, so the cover has to come off here.
    black->setActive(false);
    return popupManager->Func_Alt(uiText(kTextRewardRefused), kAlertRelogin);
  }
  userData->copyCards(reply.card, CardCopy::kAlsoOwned);
  // The card is named by the stored number and not by the reply, so CardNumber must not change
  // between the request and this point.
  CardLevelup->setCardData(CardNumber, reply);
}

}  // namespace game
