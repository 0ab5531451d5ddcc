#include "lobby/level_up/character_level_up.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/rewards/user_level_up_popup.h"
#include "lobby/lobby_screen.h"

namespace game {

COMPONENT(CharLevelUpSc) {
  FIELD(levelbefore);
  FIELD(levelafter);
  FIELD(value);
  FIELD(ok);
  FIELD(Rewardbox);
  FIELD(particle);
  HANDLER(close);
}

void CharLevelUpSc::setData(int level, int idx, int beforlevel) {
  Idx = idx;
  Level = level;
  levelbefore->setNumber(beforlevel);
  levelafter->setNumber(level);
  const auto* line = firstMatch(userData->tB_LEVELUP_DIRECTIONC.TB_LEVELUP_DIRECTION,
                                [&](auto& row) { return row.target == idx && row.level == level; });
  sayLevelUpLine(*value, line);
  setUiText(ok, kTextOk);
  setActive(true);
  particle->restart();
}

void CharLevelUpSc::close() {
  Rewardbox->destroyChildren();
  setActive(false);
  userData->set_CharBeforelevel(Idx, Level);
  mainCanvas->refreshamity();
  popupManager->showNextLevelUp();
  releaseUnusedResources();
}

}  // namespace game
