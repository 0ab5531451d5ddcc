#pragma once

#include "core/game.h"

namespace game {

class MainCanvasSc;
class SoundManager;
class UserData;
namespace Request {
struct CReqUserCard;
}

/// A reward that drifts over the lobby until it is tapped.
class FloatingSc : public Component {
 public:
  void Set_FloatingData(int type, int value, int slotnumber);
  void Click();
  void recvcardData(const Request::CReqUserCard& reply);

  Ref<Image> img;  ///< The reward's picture; the bubble's skin is its child, and fades with it.

 private:
  void onFrame() override;
  void ClearData() { object().destroy(); }

  Found<UserData> userData{"UserData"};
  Found<MainCanvasSc> mainCanvas{"MainCanvas"};
  Found<SoundManager> sound{"SoundManager"};

  int Type = 0;  ///< The item id.
  int Value = 0;
  int Slotnumber = 0;
  float Locx = 0, Locy = 0;  ///< The direction of its drift.
  bool firstcreate = false;  ///< That direction has been chosen.
  bool clicked = false;
};

}  // namespace game
