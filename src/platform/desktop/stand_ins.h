#pragma once

#include "platform/device_services.h"

// What a desktop offers in place of the services of a phone.

namespace platform {

class GrantedPermissions : public Permissions {
 public:
  bool granted(std::string_view) const override { return true; }
  void request(std::string_view, std::function<void(Outcome)> answer) override { answer(Outcome::kGranted); }
};

/// The expansion file is "main.obb" in a local folder; no store delivers it.
class LocalExpansion : public Expansion {
 public:
  explicit LocalExpansion(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::filesystem::path> folder() const override { return folder_; }
  std::optional<std::filesystem::path> mainFile() const override;
  void startDownload() override;
  std::unique_ptr<FileLoad> load(const std::string& url) override;

 private:
  std::filesystem::path folder_;
};

/// Available, but no token or message ever comes.
class SilentPush : public Push {
 public:
  void setTokenRegistration(bool) override {}
  void checkDependencies(std::function<void(const Dependencies&)> answer) override { answer({}); }
  void onToken(Listener) override {}
  void onMessage(Listener) override {}
};

/// Signs in with a random id, made once and kept in a file of its own, so that it outlasts the settings.
class LocalSignIn : public SignInClient {
 public:
  explicit LocalSignIn(std::filesystem::path idFile) : idFile_(std::move(idFile)) {}

  void authenticate(std::function<void(const SignInResult&)> answer) override { answer(signIn()); }

 private:
  SignInResult signIn() const;

  std::filesystem::path idFile_;
};

}  // namespace platform
