#pragma once

#include "core/game.h"

namespace game {

class Popup_BattleSkip;
class PopupManager;

/// The teammate's clip, which plays while a skip is under way. It tells the popup hub when it has ended.
class Skip_Video : public Component {
 public:
  void setVideoStart(int charnum);
  /// Ends it without telling the hub.
  void stop();

  Ref<VideoPlayer> thisvideo;
  Ref<Popup_BattleSkip> battleSkip;
  float Timer = 0;

 private:
  void onFrame() override;

  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
