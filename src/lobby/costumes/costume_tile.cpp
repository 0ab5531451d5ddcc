/*
 * Fills a costume tile and opens the costume's popup on a tap. `Set_PreFab` has to run first,
 * because it stores the slot and the position through which `OnClickButton` later finds the
 * costume in the player record.
 */
#include "lobby/costumes/costume_tile.h"

#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"

namespace game {
namespace {

/// By kind, from 1.
constexpr std::array kFrameNames{"hair", "eye", "face", "cloth1", "cloth2", "back1", "back2"};
/// An icon number below this is the costume's own id.
constexpr int kFirstListedIcon = 6;

}  // namespace

COMPONENT(Costume_PreFab) {
  FIELD(Costume);
  FIELD(Frame);
  FIELD(Balck);
  HANDLER(OnClickButton);
}

void Costume_PreFab::Set_PreFab(std::string icon, int type, int useChar, bool get, bool equip, bool hide,
                                int b) {
  Icon = std::move(icon);
  const int number = std::stoi(Icon);
  // Icon 5 gives `idx` 5 directly, while 6 or more is looked up by `img_icon` in the costume
  // table. If no row matches, `idx` keeps its former value.
  if (number < kFirstListedIcon) {
    idx = number;
  } else if (const auto* design = firstMatch(userData->tB_COSTUME_DATAC.TB_COSTUME_DATA,
                                             [&](auto& row) { return row.img_icon == number; })) {
    idx = design->idx;
  }
  B = b;
  UseChar = useChar;
  Type = type;
  Get = get;
  Equip = equip;
  Hide = hide;

  Costume->setSprite("PatchRes/Costume/Icon/" + Icon);
  Costume->setNativeSize();
  // Kinds start at 1 and the array at 0: kind 1 takes "hair", kind 7 "back2". Any other kind
  // leaves the frame's picture alone.
  if (Type >= 1 && Type <= std::ssize(kFrameNames)) {
    Frame->setSprite(fmt::format("PatchRes/Ui/Costume/img_{}_frame", kFrameNames[Type - 1]));
  }
  if (Hide || UseChar != userData->Get_Current_Char()) setActive(false);
  if (Get) Set_Get();
}

void Costume_PreFab::Set_Get() {
  Get = true;
  Balck->setActive(false);
}

void Costume_PreFab::OnClickButton() {
  const UserData_Costume& record = userData->List_UserData_Costume.at(UseChar);
  // Read afresh from the record, since the flag stored when the tile was filled may be out of
  // date.
  Equip = record.slotEquip.at(B);
  popupManager->Func_Costume_PreFab(*Costume, Get, B, UseChar, Type, Equip, idx, record.amount.at(B));
}

void Costume_PreFab::clearData() {
  Costume->sprite = Frame->sprite = nullptr;
  object().destroy();
}

}  // namespace game
