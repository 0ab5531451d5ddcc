/*
 * Implements `Device` with local substitutes for a phone's services. The device owns them and
 * hands out references, which are valid only while it lives.
 */
#pragma once

#include <array>

#include "platform/desktop/stand_ins.h"
#include "platform/device.h"

namespace platform {

/// A Linux desktop.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(const std::filesystem::path& dataFolder);

  /// Where the desktop wants an application of that name to keep its data.
  static std::filesystem::path defaultDataFolder(const std::string& application);

  PlatformKind kind() const override { return PlatformKind::kDesktop; }
  std::string operatingSystem() const override;
  std::string model() const override;
  std::chrono::local_seconds localTime() const override;
  void openUrl(const std::string& url) override;
  void setScreenSleeps(bool sleeps) override;

  Permissions& permissions() override { return permissions_; }
  Expansion& expansion() override { return expansion_; }
  Push& push() override { return push_; }
  // The service's value is the index, 0 to 2; `at` throws for one beyond the array.
  SignInClient& signIn(SignInService service) override { return signIns_.at(static_cast<int>(service)); }

 private:
  GrantedPermissions permissions_;
  LocalExpansion expansion_;
  SilentPush push_;
  // One for each service, with a file of its own, so their ids are independent.
  std::array<LocalSignIn, 3> signIns_;
};

}  // namespace platform
