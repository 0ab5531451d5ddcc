/*
 * Shows one costume and lets the player put it on or take it off. A tap changes the player record
 * and the figure at once, then closes the popup without waiting for the server. The reply ends in
 * `settle`, which either takes over the server's costumes or restores the outfit saved in
 * `before_`. The button stays off in between, so there is never more than one change to undo.
 */
#include "lobby/costumes/costume_popup.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "lobby/costumes/costume_screen.h"
#include "lobby/home/carousel.h"

namespace game {
namespace {

constexpr int kPutOnText = 80208, kTakeOffText = 80209, kSourceCaption = 80211, kAmountCaption = 80212;

}  // namespace

COMPONENT(Popup_Costume_PreFab) {
  FIELD(Costume);
  FIELD(Title);
  FIELD(Info);
  FIELD(Loot);
  FIELD(LootV);
  FIELD(Collect);
  FIELD(CollectV);
  FIELD(Button);
  FIELD(buttonText);
  FIELD(notOwnedNote);
  HANDLER(OnCostume);
  HANDLER(Exitthis);
  CALLBACK(recvEquip);
  CALLBACK(recvUnEquip);
}

void Popup_Costume_PreFab::Costume_PreFab_ButtonSet(const Image& image, bool get, int Obj, int usechar,
                                                    int type, bool Equip, int idx, int amont) {
  // The costume's place in the character's `slotEquip`; `Usechar` is the character's place in the
  // costume list.
  B = Obj;
  Usechar = usechar;
  Type = type;
  Idx = idx;
  Costume->sprite = image.sprite;
  Costume->object().setSize(image.object().size());
  if (const auto* design = rowByIdx(userData->tB_COSTUME_DATAC.TB_COSTUME_DATA, idx)) {
    setUiText(Title, design->name);
    setUiText(LootV, design->spot);
    setUiText(Info, design->info);
  }
  setUiText(Loot, kSourceCaption);
  setUiText(Collect, kAmountCaption);
  CollectV->setNumber(amont);
  showWorn(Equip);
  // The button and the note exclude each other: a costume the player lacks shows the note in place
  // of the button.
  Button->setActive(get);
  notOwnedNote->setActive(!get);
}

void Popup_Costume_PreFab::showWorn(bool worn) {
  equip = worn;
  setUiText(buttonText, worn ? kTakeOffText : kPutOnText);
}

void Popup_Costume_PreFab::OnCostume() {
  sound->SFXChange(kButtonSound);
  // This is a reference into the record, so the steps below change the record itself. That is why
  // the outfit is saved before them.
  std::vector<bool>& worn = userData->List_UserData_Costume.at(Usechar).slotEquip;
  // One change at a time, so that a refusal has one outfit to go back to.
  before_ = {Usechar, worn};
  Button->interactable = false;

  // Has to run before the next line: it clears the whole kind, and would otherwise take off the
  // costume just put on.
  takeOffSameKind();
  worn.at(B) = !equip;
  // `equip` still holds the state from before the tap, so true means that the costume is coming
  // off.
  if (equip) {
    send(Message::CUserUnEquipCostume{.costume_idx = Idx}, *this, "recvUnEquip");
  } else {
    send(Message::CUserEquipCostume{.costume_idx = Idx}, *this, "recvEquip");
  }
  scene->Get_Canvas_Costume()->TalkaboutCloath(Idx, equip, Usechar);
  redress(Usechar);
  setActive(false);
}

/// A character's costumes are listed by rising kind.
void Popup_Costume_PreFab::takeOffSameKind() {
  UserData_Costume& record = userData->List_UserData_Costume.at(Usechar);
  for (std::size_t i = 0; i < record.slotEquip.size(); ++i) {
    // `FrameType` runs parallel to `slotEquip`, so one index serves both.
    const int kind = record.FrameType[i];
    logDebug("Type : {}, userData.List_UserData_Costume[Usechar].FrameType[a] : {}", Type, kind);
    if (kind == Type) record.slotEquip[i] = false;
    // Relies on the rising order. With kinds 1, 2, 2, 3 and Type 2, the two in the middle are
    // cleared and the loop ends at the 3.
    if (kind > Type) break;
  }
}

/// A figure that has left the carousel meanwhile is dressed when it comes back.
void Popup_Costume_PreFab::redress(int slot) {
  const Ref<CharChangeSc> carousel = scene->Get_CharChangeSc();
  // Skips a figure that is not there, as there is nothing to dress.
  if (carousel->retanimeParent(slot)) carousel->startRoutine(carousel->Load_Costume(slot));
}

void Popup_Costume_PreFab::recvEquip(const Request::CReqUserEquipCostume& data) {
  // The two replies differ in type but carry the same list, so both end in `settle`.
  settle(data, data.usercostume);
}

void Popup_Costume_PreFab::recvUnEquip(const Request::CReqUserUnEquipCostume& data) {
  settle(data, data.usercostume);
}

// The costumes come by value because their states are rewritten before they go into the record.
void Popup_Costume_PreFab::settle(const Request::CReqResult& reply,
                                  std::vector<Request::Data::UserCostume> costumes) {
  if (refused(reply)) {
    undoChange();
  } else {
    // In these two replies, every state but 0 means worn.
    for (auto& costume : costumes) costume.equipstate = costume.equipstate != 0;
    userData->copyCostumes(costumes);
  }
  // By now the popup may be showing another costume.
  showWorn(userData->List_UserData_Costume.at(Usechar).slotEquip.at(B));
  // Runs after a refusal too, or the button would stay off for good.
  Button->interactable = true;
}

void Popup_Costume_PreFab::undoChange() {
  // Goes by the saved slot and not by `Usechar`, which may belong to another character by now. The
  // whole outfit comes back, including costumes of the same kind that were taken off.
  userData->List_UserData_Costume.at(before_.slot).slotEquip = before_.worn;
  redress(before_.slot);
  // The greeting replaces the remark on a change that did not happen.
  if (const auto screen = scene->Get_Canvas_Costume()) screen->Talk(screen->current_Character);
}

// Empties the view but leaves `before_` and the button's state alone, since a reply may still be
// due.
void Popup_Costume_PreFab::Exitthis() {
  sound->SFXChange(kButtonSound);
  Costume->sprite = nullptr;
  for (const Ref<Text>& label : {Title, Loot, Collect, Info}) label->setText("");
  setActive(false);
}

}  // namespace game
