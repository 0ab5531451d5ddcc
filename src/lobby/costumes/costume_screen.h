#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserCostume;
}

class CharChangeSc;
class Costume_PreFab;
class SceneData;
class SoundManager;
class UserData;

/// The pictures of a tab that is chosen, and that is not.
struct buttonimgs {
  Sprite On, Off;
};

/// The costume screen: a panel of the costumes of the character whom the lobby's carousel shows behind it.
class Canvas_Costume : public Component {
 public:
  static constexpr int kAllKinds = 0;  ///< The first tab; each of the others is a costume kind.
  static constexpr int kTabCount = 8;

  void recvCostume(const Request::CReqUserCostume& userCostume);
  void clicked0() { showTab(0); }
  void clicked1() { showTab(1); }
  void clicked2() { showTab(2); }
  void clicked3() { showTab(3); }
  void clicked4() { showTab(4); }
  void clicked5() { showTab(5); }
  void clicked6() { showTab(6); }
  void clicked7() { showTab(7); }
  void RightButton();
  void LeftButton();
  /// The carousel is about to turn to this slot.
  void Set_Currentchar(int Num);
  void clearData();

  /// The greeting of the character in a slot, or the hint of one who is still locked.
  void Talk(int Num);
  /// A character's remark on a costume. `NowEquip` is whether it was worn before the change.
  void TalkaboutCloath(int idx, bool NowEquip, int CharNum);

  /// Slide the panel away and back. A slide runs to its end.
  void HidebuttonOff();
  void HidebuttonON();

  std::string PreFab;  ///< The template of a costume.
  Ref<Object> Parent, ChatboxTrans;
  Ref<Object> locked, morelocked;
  std::array<Ref<Image>, kTabCount> buttons;
  std::vector<Ref<Object>> Hidingimg;    ///< What fades as the panel leaves.
  std::array<Ref<Object>, 3> Hidingobj;  ///< The panel's handle, the control that recalls it, and the panel.
  int current_Character = 0;
  int settype = kAllKinds;
  int iNowButtonNum = kAllKinds;  ///< The tab that looks chosen.
  bool WantSeting = true;         ///< The panel is wanted in view.
  bool NowSetting = true;         ///< Where its last slide left it.

 private:
  void onCreate() override;
  void onFrame() override;

  void IsLoadthats();
  void buildRows();
  void showTab(int tab);
  void ButtonChange(int buttoniNum);
  void LoadCurrntChar_Fabs();
  void turnCarousel(void (CharChangeSc::*request)());

  void say(int slot, std::string_view text, std::string_view speaker);
  /// A line of TB_COSTUME_RESPONE with its face; without one the bubble is empty.
  void respond(int slot, int kind, int subject);
  void clearBubbles();

  void slideBack();
  void slideAway();

  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
  std::vector<buttonimgs> List_Buttonimg;
  std::vector<Ref<Costume_PreFab>> List_Costume_PreFab;
};

}  // namespace game
