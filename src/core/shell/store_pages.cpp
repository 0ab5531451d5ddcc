/*
 * Sends the player to the store page of the game or of the social app, with separate URLs for
 * Android and iPhone taken from the device's build settings; on other platforms neither test
 * matches and nothing opens.
 */
#include "core/shell/store_pages.h"

#include "core/game.h"
#include "platform/device.h"

namespace game {
namespace {

void openStorePage(const std::string& android, const std::string& iPhone) {
  if (device().kind() == platform::PlatformKind::kAndroid) device().openUrl(android);
  if (device().kind() == platform::PlatformKind::kIPhone) device().openUrl(iPhone);
}

}  // namespace

void openGameStorePage() { openStorePage(device().build.androidStorePage, device().build.iPhoneStorePage); }

void openSocialAppStorePage() {
  openStorePage(device().build.socialAppAndroidStorePage, device().build.socialAppIPhoneStorePage);
}

}  // namespace game
