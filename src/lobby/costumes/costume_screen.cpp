// The costume screen's tabs, costumes and arrows.

#include "lobby/costumes/costume_screen.h"

#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/debug_text.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "lobby/costumes/costume_tile.h"
#include "lobby/home/carousel.h"

namespace game {
namespace {

// Positions here are tab numbers, and past the first also the costume kinds that
// `LoadCurrntChar_Fabs` compares with a tile's `Type`, so reordering the names alone would put the
// wrong picture on a filter.
constexpr std::array<std::string_view, Canvas_Costume::kTabCount> kTabNames{
    "_all_", "_hair_", "_eye_", "_face_", "_cloth1_", "_cloth2_", "_back_", "_back2_"};

Sprite tabPicture(std::string_view name, std::string_view state) {
  return loadSprite(fmt::format("PatchRes/Ui/Costume/btn{}{}", name, state));
}

}  // namespace

COMPONENT(Canvas_Costume) {
  FIELD(PreFab);
  FIELD(Parent);
  FIELD(ChatboxTrans);
  FIELD(locked);
  FIELD(morelocked);
  FIELD(buttons);
  FIELD(Hidingimg);
  FIELD(Hidingobj);
  HANDLER(clicked0);
  HANDLER(clicked1);
  HANDLER(clicked2);
  HANDLER(clicked3);
  HANDLER(clicked4);
  HANDLER(clicked5);
  HANDLER(clicked6);
  HANDLER(clicked7);
  HANDLER(RightButton);
  HANDLER(LeftButton);
  HANDLER(HidebuttonOff);
  HANDLER(HidebuttonON);
  CALLBACK(recvCostume);
}

void Canvas_Costume::onCreate() {
  showDebugText("NowScene = Costume");
  if (!sceneData) return logDebug("Canvas_Costume -> NotFound : SceneData");
  sceneData->matchCanvas(object());
  sceneData->Set_Canvas_Costume(this);
  for (const std::string_view name : kTabNames) {
    // The order follows the fields of `buttonimgs`: the "open" picture is the chosen look, "close"
    // the other.
    List_Buttonimg.push_back({tabPicture(name, "open"), tabPicture(name, "close")});
  }
  // Must be set before the first filtering, which shows only the tiles of this slot.
  current_Character = userData->Get_Current_Char();
  IsLoadthats();
  // Choosing the first tab takes the same path as a tap, only silently; it sets the tab pictures
  // and the lock objects even while there are no tiles.
  sound->withoutEffects([this] { clicked0(); });
}

void Canvas_Costume::IsLoadthats() {
  // With both flags equal, `onFrame` sees no slide to run.
  WantSeting = NowSetting = true;
  setActive(true);
  send(Message::CUserCostume{}, *this, "recvCostume");
}

void Canvas_Costume::recvCostume(const Request::CReqUserCostume& userCostume) {
  userData->copyCostumes(userCostume.usercostume);
  // The player record is updated even if the screen has gone in the meantime; all that follows
  // touches the screen's own objects.
  if (!alive()) return;
  buildRows();
  LoadCurrntChar_Fabs();
  sceneData->Get_LodingCanvasSc()->Func_LoadScene();
  if (ChatboxTrans->childCount() == 0) Talk(userData->Get_Current_Char());
}

void Canvas_Costume::buildRows() {
  for (const auto& row : userData->tB_COSTUME_DATAC.TB_COSTUME_DATA) {
    const int slot = slotOfCharacter(row.character_idx).value_or(0);
    const UserData_Costume& record = userData->List_UserData_Costume.at(slot);
    const auto found = std::ranges::find(record.idx, row.idx);
    // A costume absent from the record counts as neither owned nor worn. Its position falls back
    // to 0, and testing `listed` first keeps the flags of whatever stands at 0 from being taken
    // for its own.
    const bool listed = found != record.idx.end();
    const int position = listed ? found - record.idx.begin() : 0;

    const auto tile = List_Costume_PreFab.emplace_back(instantiate<Costume_PreFab>(PreFab, *Parent));
    tile->Set_PreFab(std::to_string(row.img_icon), row.kind, slot, listed && record.slotGet[position],
                     listed && record.slotEquip[position], /*hide=*/false, position);
  }
}

void Canvas_Costume::showTab(int tab) {
  sound->SFXChange(kButtonSound);
  settype = tab;
  ButtonChange(tab);
  LoadCurrntChar_Fabs();
}

void Canvas_Costume::ButtonChange(int buttoniNum) {
  iNowButtonNum = buttoniNum;
  for (int tab = 0; tab < kTabCount; ++tab) {
    buttons[tab]->sprite = tab == iNowButtonNum ? List_Buttonimg[tab].On : List_Buttonimg[tab].Off;
  }
}

void Canvas_Costume::LoadCurrntChar_Fabs() {
  for (const Ref<Costume_PreFab>& tile : List_Costume_PreFab) {
    // With slot 3 and tab 2, for example, only tiles with `UseChar` 3 and `Type` 2 stay active;
    // tab 0 lets every kind of slot 3 through.
    tile->setActive(tile->UseChar == current_Character && (settype == kAllKinds || tile->Type == settype));
  }
  const SlotLock lock = slotLock(current_Character, userData->Get_UserLevel());
  // The two objects add up: a slot one level short shows `locked` alone, while a fully locked one
  // shows both.
  locked->setActive(lock != SlotLock::kOpen);
  morelocked->setActive(lock == SlotLock::kLocked);
}

void Canvas_Costume::RightButton() { turnCarousel(&CharChangeSc::Func_OnRight); }

void Canvas_Costume::LeftButton() { turnCarousel(&CharChangeSc::Func_OnLeft); }

void Canvas_Costume::turnCarousel(void (CharChangeSc::*request)()) {
  sound->SFXChange(kButtonSound);
  // An accepted request calls `Set_Currentchar` before it returns, so `settype` is already reset
  // when the tab pictures are redrawn below.
  std::invoke(request, *sceneData->Get_CharChangeSc());
  // The first tab, unless the carousel was busy and the list has not changed.
  ButtonChange(settype);
}

// `Num` is the slot being turned to, not the one still in the middle. The tab pictures are left to
// `turnCarousel`.
void Canvas_Costume::Set_Currentchar(int Num) {
  current_Character = Num;
  settype = kAllKinds;
  LoadCurrntChar_Fabs();
  Talk(Num);
}

void Canvas_Costume::clearData() {
  clearBubbles();
  // The list is emptied before the first tile is destroyed, so it holds no reference to a tile
  // that is gone.
  for (const Ref<Costume_PreFab>& tile : std::exchange(List_Costume_PreFab, {})) tile->clearData();
  List_Buttonimg.clear();
  for (const Ref<Image>& tab : buttons) tab->sprite = nullptr;
  sceneData->unload_Costume();
}

}  // namespace game
