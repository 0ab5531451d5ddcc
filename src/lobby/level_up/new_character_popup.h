#pragma once

#include "core/game.h"

namespace game {

class MainCanvasSc;
class PopupManager;
class SoundManager;

/// Introduces a new home character: three pictures fade in, and a second page brings their greeting.
class Popup_CharOpen : public Component {
 public:
  /// Starts page one for an unlock number. The caller shows the popup.
  void setNewChar(int charnum);
  void setvoice(int charnum);
  /// Turns to page two.
  void Exitthis();
  void exitChar();

  Ref<Image> Backimg, Frontimg, Txtimg, CharImg;
  Ref<Text> CharMes, txt1, txt2, txt3, txt4, txt5;
  Ref<Object> button;
  Ref<Object> NewCharObj;  ///< Page two: a sibling, since it outlasts page one.
  Ref<ParticleSystem> particle;
  int CharNum = 0;
  bool starton = false, OnVoice = false;
  float Timer = 0;
  bool Testing = false;  ///< Starts it for the first newcomer in the next frame.

 private:
  void onFrame() override;

  Found<SoundManager> sound{"SoundManager"};
  Found<MainCanvasSc> mainCanvas{"MainCanvas"};
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
