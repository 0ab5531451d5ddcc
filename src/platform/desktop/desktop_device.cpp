/*
 * Describes the machine from the kernel's names and the C library's clock, and leaves web
 * addresses and the screen saver to SDL. The constructor places the expansion folder and the
 * sign-in files below the data folder, for which `defaultDataFolder` offers a path.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <SDL_video.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "platform/log.h"

namespace platform {
namespace {

/// The opener would as gladly run a local file.
constexpr std::array kOpenedSchemes{"https://", "http://", "mailto:"};

utsname kernelNames() {
  utsname names{};
  uname(&names);
  return names;
}

// An unset variable gives an empty path, which is not absolute and so counts as no choice in
// `defaultDataFolder`.
std::filesystem::path folderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

// The sign-ins stand in the order of `SignInService`, whose value is their index in `signIn`.
DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder)
    : Device(dataFolder),
      expansion_(dataFolder / "expansion"),
      signIns_{LocalSignIn(dataFolder / "sign-in/game-services"),
               LocalSignIn(dataFolder / "sign-in/local-player"),
               LocalSignIn(dataFolder / "sign-in/social-network")} {}

std::filesystem::path DesktopDevice::defaultDataFolder(const std::string& application) {
  // A relative value is passed over: "/data" gives "/data/<application>", but "data" gives
  // ".local/share/<application>" below `HOME`.
  const std::filesystem::path chosen = folderFromEnvironment("XDG_DATA_HOME");
  return (chosen.is_absolute() ? chosen : folderFromEnvironment("HOME") / ".local/share") / application;
}

std::string DesktopDevice::operatingSystem() const {
  const utsname names = kernelNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

std::string DesktopDevice::model() const { return fmt::format("PC ({})", kernelNames().machine); }

std::chrono::local_seconds DesktopDevice::localTime() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `local_seconds` counts wall-clock time as if it were UTC, hence the added offset: at UTC+9,
  // 32400 seconds turn midnight UTC into 09:00.
  return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

void DesktopDevice::openUrl(const std::string& url) {
  if (std::ranges::none_of(kOpenedSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
    logError("Not a web or mail address: {}", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    logError("Cannot open an address: {}", SDL_GetError());
  }
}

void DesktopDevice::setScreenSleeps(bool sleeps) {
  (sleeps ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
}

}  // namespace platform
