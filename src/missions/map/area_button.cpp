/*
 * Puts the area's name on a map button, and on a click opens the battle page of an open area or
 * the locked notice of a closed one.
 */
#include "missions/map/area_button.h"

#include "core/data/texts.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"
#include "missions/map/map_rules.h"

namespace game {

COMPONENT(Mission_Chapter) {
  FIELD(area);
  FIELD(label);
  FIELD(Lock);
  FIELD(Newimg);
  HANDLER(clickbtn);
}

void Mission_Chapter::onCreate() {
  if (const AreaRow* row = mapRowOf(*userData, area)) setUiText(label, row->name_area);
}

void Mission_Chapter::clickbtn() {
  sound->SFXChange(kButtonSound);
  // Area 1 is open without being looked up.
  if (area == 1 || userData->getBattleChapOpen(area)) {
    popupManager->Func_BattlePopup(area);
  } else {
    popupManager->Func_Popuplocked(area);
  }
}

}  // namespace game
