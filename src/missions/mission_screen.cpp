#include "missions/mission_screen.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "missions/battle/battle.h"
#include "missions/battle/battle_introduction.h"
#include "missions/map/area_button.h"
#include "missions/map/map_rules.h"

namespace game {
namespace {

struct MapPage {
  int title, background;
};
constexpr MapPage kMapPages[] = {{80257, 1184}, {80258, 1187}};

}  // namespace

COMPONENT(Canvas_Mission) {
  FIELD(Battle);
  FIELD(Office);
  FIELD(Mission);
  FIELD(Explains);
  FIELD(battleMode);
  FIELD(EpTxt);
  FIELD(btn1);
  FIELD(btn2);
  FIELD(Epobj);
  FIELD(areas);
  FIELD(Dialog);
  FIELD(MissionLoc);
  HANDLER(RightButton);
  HANDLER(LeftButton);
  HANDLER(PDND);
  CALLBACK(recvBattleData);
}

void Canvas_Mission::onCreate() {
  if (!sceneData) return logDebug("Canvas_Mission -> NotFound : SceneData");
  sceneData->matchCanvas(object());
  sceneData->Set_Canvas_Mission(this);
  // The road is part of the background, which grows with the screen's height.
  for (const auto& area : areas) area->object().position *= object().size().y / Canvas::kReferenceSize.y;
  for (const auto& row : userData->tB_EPISODEC.TB_EPISODE) {
    List_Mission_Button.push_back({.idx = row.idx, .card_no = row.card_no});
  }
  Maplist();
}

/// The head librarian and the rows of the list go with the scene.
void Canvas_Mission::clearData() {
  sceneData->unload_Mission();
  releaseUnusedResources();
}

void Canvas_Mission::showMode(const Ref<Object>& mode) {
  for (const auto& each : {Battle, Office, Mission}) each->setActive(each == mode);
}

// The battle map.

void Canvas_Mission::Maplist() { send(Message::CUserMapList{}, *this, "recvBattleData"); }

void Canvas_Mission::recvBattleData(const Request::CReqUserMapList& data) {
  if (!alive()) return;
  userData->BattleData(data);
  Set_Battle();
  lodingCanvas->Func_LoadScene();
}

void Canvas_Mission::Set_Battle() {
  sound->BgChange("bgm12");
  showPage(userData->getBattleChapOpen(kAreasPerPage + 1) ? 2 : 1);
  showMode(Battle);
  battleMode->setActive(false);
  popupManager->showTutorialOnce(kBattleMapTutorial);
}

void Canvas_Mission::showPage(int page) {
  nowEpisode = page;
  setUiText(EpTxt, kMapPages[page - 1].title);
  sceneData->setBackground(kMapPages[page - 1].background);
  Epobj[0]->setActive(page == 1);
  Epobj[1]->setActive(page == 2);
  btn1->setActive(page == 2);
  btn2->setActive(page == 1);
}

void Canvas_Mission::turnToPage(int page) {
  if (page == nowEpisode) return;
  sound->SFXChange(kMenuSound);
  showPage(page);
}

/// Missing for an area that the map has no button for.
Ref<Mission_Chapter> Canvas_Mission::areaButton(int area) const {
  const auto found = std::ranges::find(areas, area, [](const auto& button) { return button->area; });
  return found == areas.end() ? nullptr : *found;
}

void Canvas_Mission::setOpenlock(int idx) {
  if (const auto button = areaButton(idx)) button->Lock->setActive(false);
}

void Canvas_Mission::setOpenNew(int idx) {
  if (const auto button = areaButton(idx)) button->Newimg->setActive(true);
}

void Canvas_Mission::setNewClear(int idx) {
  if (const auto button = areaButton(idx)) button->Newimg->setActive(false);
}

// The way into a battle.

void Canvas_Mission::setBattleMode(int stagearea, int stagelevel, int charnum) {
  battleMode->setBattleMode(stagearea, stagelevel, charnum);
}

void Canvas_Mission::onExplain() {
  showMode(nullptr);
  Explains->setActive(true);
  Explains->TurnOn();
}

void Canvas_Mission::onBattleMode() {
  showMode(nullptr);
  battleMode->setActive(true);
}

void Canvas_Mission::reBattle() { battleMode->Re(); }

}  // namespace game
