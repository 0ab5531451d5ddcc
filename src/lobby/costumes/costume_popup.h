#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqResult;
struct CReqUserEquipCostume;
struct CReqUserUnEquipCostume;
namespace Data {
struct UserCostume;
}
}  // namespace Request

class SceneData;
class SoundManager;
class UserData;

/// Describes a costume, and puts it on or takes it off. The figure changes at once, ahead of the server.
class Popup_Costume_PreFab : public Component {
 public:
  /// `Obj` is the costume's position in the record of the slot `usechar`, and `type` its kind.
  void Costume_PreFab_ButtonSet(const Image& image, bool get, int Obj, int usechar, int type, bool Equip,
                                int idx, int amont);
  void OnCostume();
  void Exitthis();
  void recvEquip(const Request::CReqUserEquipCostume& data);
  void recvUnEquip(const Request::CReqUserUnEquipCostume& data);

  Ref<Image> Costume;
  Ref<Text> Title, Info;
  Ref<Text> Loot, LootV;        ///< A caption, and where the costume is to be had.
  Ref<Text> Collect, CollectV;  ///< A caption, and how many the player holds.
  Ref<engine::Button> Button;
  Ref<Text> buttonText;
  Ref<Object> notOwnedNote;  ///< Takes the place of the button.
  int B = 0, Usechar = 0, Type = 0, Idx = 0;
  bool equip = false;

 private:
  /// What a character wore before the change that awaits its reply.
  struct Outfit {
    int slot = 0;
    std::vector<bool> worn;
  };

  void showWorn(bool worn);
  void takeOffSameKind();
  void redress(int slot);
  void settle(const Request::CReqResult& reply, std::vector<Request::Data::UserCostume> costumes);
  void undoChange();

  Found<SceneData> scene{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
  Outfit before_;
};

}  // namespace game
