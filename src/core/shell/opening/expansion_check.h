#pragma once

#include "core/game.h"
#include "core/shell/scene_names.h"
#include "engine/ui/gui.h"

namespace game {

/// The plain expansion-file check, for an Android build to start with in place of the opening: it offers to
/// download a missing file, loads it, and goes on to the data load.
class DownloadObb : public GuiScreen {
 public:
  static void log(std::string_view text) { logDebug("MYLOG {}", text); }

  Sprite background;
  Ref<GuiSkin> mySkin;
  std::string expPath;
  std::string nextScene = kDataLoadScene;
  bool alreadyLogged = false;
  bool downloadStarted = false;

 private:
  void onGui(Gui& gui) override;
  void offerDownload(Gui& gui);
  Routine load();
};

}  // namespace game
