#include "core/shell/opening/opening_screen.h"

#include "core/shell/aspect_ratio.h"
#include "core/shell/scene_names.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;
constexpr float kFadeInSpeed = 0.4f, kFadeOutSpeed = 2;
/// A video that is not playing this long after the start has ended.
constexpr float kVideoGrace = 0.9f;

bool onAndroid() { return device().kind() == platform::PlatformKind::kAndroid; }
std::filesystem::path versionFile() { return device().dataFolder() / ".version"; }

// Replaced in one step: were it ever missing, the next start would count as the first and wipe the identity.
void writeVersionFile() { platform::replaceFile(versionFile(), device().version() + "\n"); }

}  // namespace

COMPONENT(OpenningSc) {
  FIELD(player);
  FIELD(blackimg);
  FIELD(blackout);
  FIELD(downloadPopup);
  FIELD(fMatch);
  HANDLER(obbchangebutton);
}

void OpenningSc::onCreate() {
  world().targetFrameRate = kFrameRate;
  obbCheck = false;
}

void OpenningSc::onStart() {
  device().setScreenSleeps(false);
  const Ref<Canvas> canvas = object().get<Canvas>();
  canvas->match = fMatch = canvasMatch(AspectRatio::of(screenSize()), fMatch);
  canvas->fitScreen();

  obbCheck = CheckStoragePermission();
  if (obbCheck) return;
  device().permissions().request(STORAGE_PERMISSION, [](platform::Permissions::Outcome outcome) {
    obbCheck = outcome == platform::Permissions::Outcome::kGranted;
    if (!obbCheck) device().quit();
  });
}

bool OpenningSc::CheckStoragePermission() {
  return !onAndroid() || device().permissions().granted(STORAGE_PERMISSION);
}

bool OpenningSc::CheckFirstPlay() {
  // A file that cannot be looked at is not known to be missing, and no reason to wipe the settings.
  std::error_code unreadable;
  if (!std::filesystem::exists(versionFile(), unreadable) && !unreadable) return true;
  writeVersionFile();
  return false;
}

void OpenningSc::onFrame() {
  if (std::exchange(obbCheck, false)) begin();
  blackimg->color.a = moveTowards(blackimg->color.a, 0, kFadeInSpeed * deltaTime());
  Timer = moveTowards(Timer, 1, deltaTime());

  if (Onvideo && Timer > kVideoGrace && !player->isPlaying()) {
    player->stop();
    funcblackout();
  }
  if (input().pointerPressed && Ready && !std::exchange(Next, true)) funcblackout();
  if (OnBlackout) stepBlackout();
}

void OpenningSc::begin() {
  if (CheckFirstPlay()) {
    writeVersionFile();
    settings().deleteAll();
  }
  // An expansion file has to be loaded first; its popup then starts the video.
  if (onAndroid() && device().expansion().mainFile()) {
    downloadPopup->setActive(true);
  } else {
    obbCompareFinish();
  }
}

void OpenningSc::obbCompareFinish() {
  player->releaseTexture();
  startRoutine(OnPlayVideo());
}

Routine OpenningSc::OnPlayVideo() {
  player->play();
  Onvideo = Ready = true;
  co_await nextFrame();
}

void OpenningSc::funcblackout() {
  if (std::exchange(Once, true)) return;
  blackout->setActive(true);
  OnBlackout = true;
}

void OpenningSc::stepBlackout() {
  if (blackout->color.a < 1) {
    blackout->color.a += kFadeOutSpeed * deltaTime();
    return;
  }
  OnBlackout = false;
  player->stop();
  loadScene(kDataLoadScene);
}

void OpenningSc::obbchangebutton() {
  device().openUrl(device().build.androidStorePage);
  device().quit();
}

}  // namespace game
