/*
 * Replaces the device and its services with objects whose public fields a test sets beforehand and
 * reads afterwards. Requests to them are answered inside the call itself, from the fields as they
 * stand, so no thread or delay is involved. The push listeners are the exception: they are stored,
 * and run when the test calls them. The defaults describe a willing device, with permissions
 * granted, loads complete and sign-ins successful.
 */
#pragma once

#include <array>
#include <vector>

#include "platform/device.h"

struct ScriptedPermissions : platform::Permissions {
  // One flag stands for all permissions, whatever name is asked for.
  bool held = true;
  Outcome outcome = Outcome::kGranted;
  std::vector<std::string> requested;

  bool granted(std::string_view) const override { return held; }
  void request(std::string_view permission, std::function<void(Outcome)> answer) override {
    requested.emplace_back(permission);
    // Set before the answer, so that a callback which asks granted again sees the new state.
    held = outcome == Outcome::kGranted;
    answer(outcome);
  }
};

/// Every load shows the present `progress` and `error`.
struct ScriptedExpansion : platform::Expansion {
  std::optional<std::filesystem::path> folderPath = "/expansion";
  std::optional<std::filesystem::path> mainPath;
  float progress = 1;
  std::string error;
  int downloadsStarted = 0;
  std::vector<std::string> loaded;

  std::optional<std::filesystem::path> folder() const override { return folderPath; }
  std::optional<std::filesystem::path> mainFile() const override { return mainPath; }
  void startDownload() override { ++downloadsStarted; }
  std::unique_ptr<platform::FileLoad> load(const std::string& url) override {
    loaded.push_back(url);
    return std::make_unique<Load>(*this);
  }

 private:
  // Reads the script on every call instead of copying it, so a test can move progress or set an
  // error while a load is under way. The ScriptedExpansion must outlive its loads.
  struct Load : platform::FileLoad {
    explicit Load(const ScriptedExpansion& script) : script(script) {}
    float progress() const override { return script.progress; }
    // Depends on progress alone: a load with an error at 0.5 is not done, and one at 1 is done
    // even if it has an error.
    bool done() const override { return script.progress >= 1; }
    std::string error() const override { return script.error; }

    const ScriptedExpansion& script;
  };
};

/// A test delivers a token by calling `tokenListener`.
struct ScriptedPush : platform::Push {
  Dependencies dependencies;
  // Empty until the game makes a choice, which tells "never set" from "turned off".
  std::optional<bool> tokenRegistration;
  // One listener of each sort is kept, so a later registration replaces the earlier one.
  Listener tokenListener, messageListener;

  void setTokenRegistration(bool enabled) override { tokenRegistration = enabled; }
  void checkDependencies(std::function<void(const Dependencies&)> answer) override { answer(dependencies); }
  void onToken(Listener listener) override { tokenListener = std::move(listener); }
  void onMessage(Listener listener) override { messageListener = std::move(listener); }
};

struct ScriptedSignIn : platform::SignInClient {
  explicit ScriptedSignIn(std::string accountId) : result{true, std::move(accountId)} {}

  platform::SignInResult result;

  // Holds for every later authenticate until result is set again. The account id is dropped with
  // it.
  void failWith(std::string error) { result = {false, "", std::move(error)}; }
  void authenticate(std::function<void(const platform::SignInResult&)> answer) override { answer(result); }
};

/// A device that does as a test says, and keeps what the game asked of it.
class ScriptedDevice : public platform::Device {
 public:
  using Device::Device;

  platform::PlatformKind platformKind = platform::PlatformKind::kDesktop;
  // Stands still unless it is set; Player sets it from the server's clock at launch and in every
  // frame.
  std::chrono::local_seconds clock =
      std::chrono::local_days(std::chrono::year(2025) / 6 / 4) + std::chrono::hours(12);
  std::vector<std::string> openedUrls;
  bool screenSleeps = true;

  void forgetQuit() { quitRequested_ = false; }

  platform::PlatformKind kind() const override { return platformKind; }
  std::string operatingSystem() const override { return "Test OS 1.0"; }
  std::string model() const override { return "Test Model"; }
  std::chrono::local_seconds localTime() const override { return clock; }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  void setScreenSleeps(bool sleeps) override { screenSleeps = sleeps; }

  ScriptedPermissions& permissions() override { return permissions_; }
  ScriptedExpansion& expansion() override { return expansion_; }
  ScriptedPush& push() override { return push_; }
  ScriptedSignIn& signIn(platform::SignInService service) override {
    // The service's value is the index, so it must lie within 0 to 2.
    return signIns_[static_cast<int>(service)];
  }

 private:
  ScriptedPermissions permissions_;
  ScriptedExpansion expansion_;
  ScriptedPush push_;
  // Different account ids let a test tell which service signed in.
  std::array<ScriptedSignIn, 3> signIns_{ScriptedSignIn("1000"), ScriptedSignIn("2000"),
                                         ScriptedSignIn("3000")};
};
