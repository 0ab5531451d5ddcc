#pragma once

#include "core/game.h"

namespace game {

/// Loads the expansion file behind a progress bar, and then starts the opening video.
class Popup_Download : public Component {
 public:
  void Click();
  void Close();
  void setValue(int percent);
  void NextScene();

  Ref<Slider> DownloadSlider;
  Ref<Object> Notice, DownloadFab;

 private:
  Routine load();
};

}  // namespace game
