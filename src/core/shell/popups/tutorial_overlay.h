#pragma once

#include "core/game.h"

namespace game {

class PopupManager;

/// Shows the pictures of a tutorial, one for each tap.
class TutorialSc : public Component {
 public:
  /// By `game::TutorialType`.
  void setTutorial(int type);
  void Next();
  void Clear();

  std::vector<Ref<Image>> Tutorialobj;  ///< By type.
  int TutorialType = 0;
  int page = 0;
  /// Each opens one of the first six tutorials in the next frame.
  bool test1 = false, test2 = false, test3 = false, test4 = false, test5 = false, test6 = false;

 private:
  void onFrame() override;
  void showPage();
  void hide();

  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
