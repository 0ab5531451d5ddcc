#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/device_services.h"

namespace platform {

enum class PlatformKind { kDesktop, kAndroid, kIPhone };

/// What is chosen when the client is built: the TALVORINE_* options of CMake.
struct BuildSettings {
  static BuildSettings configured();

  std::string version;
  std::string serverUrl;  ///< The whole base URL, to which a request's path is added.
  std::string androidStorePage;
  std::string iPhoneStorePage;
  std::string socialAppAndroidStorePage;
  std::string socialAppIPhoneStorePage;
  std::string supportAddress;
};

/// The machine that the game runs on, and the application's place in it.
class Device {
 public:
  explicit Device(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}
  virtual ~Device() = default;

  BuildSettings build = BuildSettings::configured();
  /// Kept for the platforms that have fingers; a mouse is one pointer either way.
  bool multiTouch = true;

  const std::string& version() const { return build.version; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  /// The frame loop ends after this frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  virtual PlatformKind kind() const = 0;
  virtual std::string operatingSystem() const = 0;
  virtual std::string model() const = 0;
  /// What the clock on the wall shows.
  virtual std::chrono::local_seconds localTime() const = 0;
  /// Hands a web or "mailto:" address to the program that the player has chosen for it.
  virtual void openUrl(const std::string& url) = 0;
  virtual void setScreenSleeps(bool sleeps) = 0;

  virtual Permissions& permissions() = 0;
  virtual Expansion& expansion() = 0;
  virtual Push& push() = 0;
  virtual SignInClient& signIn(SignInService service) = 0;
  Advertising& advertising() { return advertising_; }

 protected:
  bool quitRequested_ = false;

 private:
  std::filesystem::path dataFolder_;
  Advertising advertising_;
};

}  // namespace platform
