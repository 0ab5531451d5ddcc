#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserFavoriteCharacter;
}

class SoundManager;
class UserData;

/// The profiles of the open home characters, with the choice of the favourite.
class Popup_Infomation : public Component {
 public:
  /// Opens the page on `nowchar`.
  void setclickData();
  /// Shows the character of a slot.
  void Setting(int setnum);
  void Right();
  void Left();
  void Speaker();
  void FavSet();
  void recvFav(const Request::CReqUserFavoriteCharacter& Favdata);

  // An emblem explains its kind and itself by turns.
  void starbutton();
  void tribebutton();
  void teambutton();
  void onExplain();
  void Offexplain() { explain->setActive(false); }

  Ref<Text> Title, Introd, Information, explintxt;
  Ref<Text> StarText, TribeText, TeamText, SexText, AgeText, BirthText, HeightText, AbilityText;
  Ref<Image> charimg, Starimg, Tribeimg, Teamimg, Favimg;
  Ref<Object> explain;  ///< The bubble, which rises while it is shown.
  int nowchar = 0;      ///< A slot.
  int starNumber = 0, TribeNumber = 0, TeamNumber = 0;
  bool explain1bool = false, explain2bool = false, explain3bool = false;

 private:
  void onFrame() override;
  void turnTo(int slot);
  void showFavourite();
  void explainEmblem(bool& ownTextIsNext, int generalText, int emblem);

  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
