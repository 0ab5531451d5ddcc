/*
 * Waits for the expansion file, loads it while a slider follows the progress, and then hands over
 * to the opening screen. `Click` swaps `Notice` for `DownloadFab` and starts the `load` routine,
 * which reaches `NextScene` if the loader reports no error.
 */
#include "core/shell/opening/download_popup.h"

#include "core/shell/opening/expansion_file.h"
#include "core/shell/opening/opening_screen.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr float kProgressInterval = 0.1f;

}  // namespace

COMPONENT(Popup_Download) {
  FIELD(DownloadSlider);
  FIELD(Notice);
  FIELD(DownloadFab);
  HANDLER(Click);
  HANDLER(Close);
}

void Popup_Download::Click() {
  Notice->setActive(false);
  DownloadFab->setActive(true);
  if (device().expansion().folder() && device().expansion().mainFile()) startRoutine(load());
}

void Popup_Download::Close() { device().quit(); }

// Takes 0 to 100 and gives the slider 0 to 1, so 45 becomes 0.45.
void Popup_Download::setValue(int percent) { DownloadSlider->setValue(static_cast<float>(percent) / 100); }

void Popup_Download::NextScene() {
  findComponent<OpenningSc>("MovieCanvas")->obbCompareFinish();
  setActive(false);
}

Routine Popup_Download::load() {
  std::optional<std::filesystem::path> file;
  while (!file) {
    // The wait comes before the look, so loading starts half a second after the press at the
    // earliest.
    co_await seconds(kExpansionPollInterval);
    file = device().expansion().mainFile();
  }
  const auto loader = device().expansion().load(fileUrl(*file));
  while (loader->progress() < 1) {
    setValue(static_cast<int>(loader->progress() * 100));
    co_await seconds(kProgressInterval);
  }
  while (!loader->done()) co_await nextFrame();
  // The error is read only once the loader is done, which full progress alone does not promise.
  if (loader->error().empty()) NextScene();
}

}  // namespace game
