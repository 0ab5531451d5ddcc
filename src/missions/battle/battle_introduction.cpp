/*
 * Presents a stage before its battle and fades between the two. setData fills the card, lodingEnd
 * waits, toggles the curtain and starts the reveal, and a tap starts the cover. onFrame moves the
 * alpha of the one black image for both fades, and once it is opaque handOver starts the battle.
 */
#include "missions/battle/battle_introduction.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/sound_manager.h"
#include "missions/battle/battle.h"

namespace game {
namespace {

constexpr float kArrivalDelay = 0.5f;
// Alpha per second.
constexpr float kRevealSpeed = 1;
constexpr float kCoverSpeed = 2;

}  // namespace

COMPONENT(Explain) {
  FIELD(TitleTxt);
  FIELD(ExplainTxt);
  FIELD(blackboard);
  FIELD(battleMode);
  HANDLER(Click);
}

void Explain::setData(int area, int level) {
  if (const auto* place = mapRowOf(*userData, area)) {
    object().get<Image>()->setSprite(backgroundPath(place->bg));
  }
  // The picture belongs to the area itself, but the title is looked up under the day's area: area
  // 10 at level 30 is named by area 2.
  const auto* named = lastMatch(userData->tB_MAPC.TB_MAP, [key = daytimeArea(area, level)](const auto& row) {
    return row.area == key;
  });
  if (named) setUiText(TitleTxt, named->name_area);

  const std::vector<int> List_info = stageTips(*userData, area, level);
  if (const int* tip = randomPick(List_info)) {
    setUiText(ExplainTxt, *tip);
  } else {
    ExplainTxt->setText("");
  }
}

Routine Explain::lodingEnd() {
  arriving_ = true;
  co_await seconds(kArrivalDelay);
  arriving_ = false;
  turnon = true;
  lodingCanvas->Func_LoadScene();
}

void Explain::Click() {
  // Leaving now would end the routine before its toggle, and put the curtain out of step for good.
  if (arriving_) return;
  sound->SFXChange(kMenuSound);
  blackboard->setActive(true);
  turnoff = true;
}

void Explain::onFrame() {
  float& darkness = blackboard->color.a;
  if (turnon) {
    darkness -= kRevealSpeed * deltaTime();
    turnon = darkness > 0;
    blackboard->setActive(turnon || turnoff);
  }
  // A tap during the reveal leaves both fades running. The cover is twice as fast, so the darkness
  // still grows, by 1 a second.
  if (turnoff) {
    darkness += kCoverSpeed * deltaTime();
    if (darkness >= 1) handOver();
  }
}

void Explain::handOver() {
  turnon = turnoff = false;
  setActive(false);
  // Exactly opaque again, so the next reveal starts from full black.
  blackboard->color = kBlack;
  battleMode->ReadyBattleScene();
}

}  // namespace game
