/*
 * Takes a level-up reply into the player record, redraws the card's tile and shows the old and new
 * level with the rewards. The record has to be updated first, because the tile, the level and the
 * texts are all read from it afterwards. While the page is open, onFrame turns and pulses the
 * light; `close` empties the page for the next card and lifts the cover.
 */
#include "lobby/cards/level_up_result.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/rewards/turning_rays.h"
#include "core/shell/sound_manager.h"
#include "core/shell/swing.h"
#include "lobby/cards/card_display.h"
#include "lobby/cards/card_rules.h"
#include "lobby/cards/card_screen.h"

namespace game {
namespace {

constexpr float kTurnSpeed = 20, kPulseSpeed = 3;

}  // namespace

COMPONENT(CardLevelup) {
  FIELD(CardImg);
  FIELD(CardBoard);
  FIELD(Rotate4);
  FIELD(Rotate5);
  FIELD(beforelevel);
  FIELD(afterlevel);
  FIELD(valueTxt);
  FIELD(OkTxt);
  FIELD(blackobj);
  FIELD(RewordBox);
  FIELD(animator);
  FIELD(particle);
  HANDLER(close);
}

void CardLevelup::setCardData(int cardidx, const Request::CReqUserCardLevelUp& data) {
  userData->copyStatus(data.userinfo);
  userData->copyCards(data.card, CardCopy::kCountAndLevel);
  // Comes after both copies, as the tile takes its count and level from the record.
  canvas_Card->stateChange(cardidx);

  const int level = userData->Get_CardLevel(cardidx);
  CardBoard->setSprite("PatchRes/Ui/UI_Common/board_levelup2");
  showLine(cardidx, level);
  setUiText(OkTxt, kTextOk);
  // The record already holds the new level, so the old one is reckoned back: 5 gives 4 and 5.
  beforelevel->setNumber(level - 1);
  afterlevel->setNumber(level);
  CardImg->setSprite(cardPath(cardidx));
  if (const CardRow* card = rowByIdx(userData->tB_CARD_LISTC.TB_CARD_LIST, cardidx)) {
    logDebug("rarity : {}", card->rarity);
    showRarityGlow(*animator, card->rarity);
  }
  // These become children of the box and stay there until `close` removes them.
  addRewards(*RewordBox, data.reward);

  soundManager->SFXChange(kFanfare);
  setActive(true);
  particle->restart();
}

/// A character card's new effect takes the place of the line.
void CardLevelup::showLine(int card, int level) {
  // A level without a row of its own leaves the text as it was, unless the effect below replaces
  // it.
  const auto* line = firstMatch(userData->tB_LEVELUP_DIRECTIONC.TB_LEVELUP_DIRECTION,
                                [&](auto& row) { return row.target == card && row.level == level; });
  if (line) setUiText(valueTxt, line->comment);
  if (const auto* effects = cardEffects(*userData, card, level)) {
    logDebug("script : {} , card_idx : {}", effects->script1, effects->card_idx);
    setUiText(valueTxt, effects->script1);
  }
}

void CardLevelup::onFrame() {
  turn(Rotate4->object(), kTurnSpeed);
  turn(Rotate5->object(), -kTurnSpeed);
  // Each layer has its own flag, so the two can pulse out of step between alpha 0 and 1.
  swing(Rotate4->color.a, trig1, 0, 1, kPulseSpeed);
  swing(Rotate5->color.a, trig2, 0, 1, kPulseSpeed);
}

void CardLevelup::close() {
  // Without this the rewards would still be there beside those of the next level-up.
  RewordBox->destroyChildren();
  setActive(false);
  // setCardData sets the board's picture anew on each showing, so it can be let go here.
  CardBoard->sprite = nullptr;
  blackobj->setActive(false);
}

}  // namespace game
