/*
 * Draws a screen that looks for the expansion file in each GUI pass on Android and offers a
 * download while it is missing. The first pass that has a storage folder starts `load` at once if
 * the file is there; otherwise the download button starts it. The routine polls until the file
 * appears, loads it and then changes the scene.
 */
#include "core/shell/opening/expansion_check.h"

#include "core/shell/opening/expansion_file.h"
#include "platform/device.h"

namespace game {
namespace {

/// Empty while the file is not there.
std::string mainPath() { return device().expansion().mainFile().value_or("").string(); }

void showProblem(Gui& gui, std::string text) { gui.label(10, 10, screenSize().x - 10, 20, std::move(text)); }

}  // namespace

COMPONENT(DownloadObb) {
  FIELD(background);
  FIELD(mySkin);
  FIELD(nextScene);
}

void DownloadObb::onGui(Gui& gui) {
  gui.skin = mySkin;
  gui.texture(0, 0, background);
  if (device().kind() != platform::PlatformKind::kAndroid) {
    return showProblem(gui, "The downloader works only on Android devices.");
  }
  expPath = device().expansion().folder().value_or("").string();
  if (expPath.empty()) return showProblem(gui, "External storage is not available!");

  const std::string path = mainPath();
  // `onGui` runs again and again, so this flag limits the logging and the automatic start to one
  // pass. It is set even when the file is missing, and from then on only the button starts `load`.
  if (!std::exchange(alreadyLogged, true)) {
    log("expPath = " + expPath);
    log("Main = " + path);
    if (!path.empty()) {
      // Cuts the folder off a path that begins with it: with the folder `/a/obb`,
      // `/a/obb/main.obb` is logged as `/main.obb`.
      log("Main = " + path.substr(path.starts_with(expPath) ? expPath.size() : 0));
      startRoutine(load());
    }
  }
  if (path.empty()) offerDownload(gui);
}

void DownloadObb::offerDownload(Gui& gui) {
  const Vec2 screen = screenSize();
  gui.label(screen.x - 600, screen.y - 230, 430, 60,
            "The game needs to download 200MB of game content. It's recommanded to use WIFI connexion.");
  if (gui.button(screen.x - 500, screen.y - 170, 250, 60, "Start Download !")) {
    device().expansion().startDownload();
    startRoutine(load());
  }
}

Routine DownloadObb::load() {
  std::string path;
  while (path.empty()) {
    co_await seconds(kExpansionPollInterval);
    path = mainPath();
    log("waiting mainPath " + path);
  }
  // Each press of the button starts another routine, and they all poll above. The first to find
  // the file sets this flag and the others end here, so the file is loaded once.
  if (std::exchange(downloadStarted, true)) co_return;

  log("downloading " + fileUrl(path));
  const auto loader = device().expansion().load(fileUrl(path));
  while (!loader->done()) co_await nextFrame();
  if (loader->error().empty()) {
    loadScene(nextScene);
  } else {
    log("wwww error " + loader->error());
  }
}

}  // namespace game
