#pragma once

#include "core/game.h"

namespace game {

class PopupManager;
class UserData;

/// One costume on the costume screen, under a dark cover until it is owned. A tap opens its popup.
class Costume_PreFab : public Component {
 public:
  /// `icon` is the number of its picture, `type` its kind, and `b` its position in the slot's record.
  void Set_PreFab(std::string icon, int type, int useChar, bool get, bool equip, bool hide, int b);
  void OnClickButton();
  void clearData();

  void Set_Get();
  bool Get_Get() const { return Get; }
  void Set_Equip() { Equip = true; }
  bool Get_Equip() const { return Equip; }

  Ref<Image> Costume, Frame;
  Ref<Object> Balck;  ///< The cover.
  std::string Icon;
  int UseChar = 0;  ///< The slot of its character.
  int Type = 0, idx = 0, B = 0;
  bool Equip = false, Hide = false, Get = false;

 private:
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<UserData> userData{"UserData"};
};

}  // namespace game
