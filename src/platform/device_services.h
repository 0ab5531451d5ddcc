#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The services of a phone. Their callbacks run on the main thread, possibly before the call returns.

namespace platform {

class Permissions {
 public:
  enum class Outcome { kGranted, kDenied, kDeniedForGood };

  virtual ~Permissions() = default;
  virtual bool granted(std::string_view permission) const = 0;
  virtual void request(std::string_view permission, std::function<void(Outcome)> answer) = 0;
};

/// A file on its way in through the cached file loader.
class FileLoad {
 public:
  virtual ~FileLoad() = default;
  /// 0 to 1; it reaches 1 also when the load fails.
  virtual float progress() const = 0;
  virtual bool done() const = 0;
  /// Empty unless it failed.
  virtual std::string error() const = 0;
};

/// The large data file that a store delivers apart from the application.
class Expansion {
 public:
  virtual ~Expansion() = default;
  virtual std::optional<std::filesystem::path> folder() const = 0;
  /// Nothing while it is not there.
  virtual std::optional<std::filesystem::path> mainFile() const = 0;
  virtual void startDownload() = 0;
  /// Opens a "file://" URL.
  virtual std::unique_ptr<FileLoad> load(const std::string& url) = 0;
};

class Push {
 public:
  using Listener = std::function<void(const std::string&)>;
  struct Dependencies {
    bool available = true;
    std::string status = "Available";
  };

  virtual ~Push() = default;
  virtual void setTokenRegistration(bool enabled) = 0;
  virtual void checkDependencies(std::function<void(const Dependencies&)> answer) = 0;
  /// Listens for the device token.
  virtual void onToken(Listener listener) = 0;
  virtual void onMessage(Listener listener) = 0;
};

/// The advertising and offer SDK. No network stands behind it: it keeps what it was told.
class Advertising {
 public:
  bool connected() const { return connected_; }
  void connect() { connected_ = true; }
  const std::string& userId() const { return userId_; }
  void setUserId(std::string id) { userId_ = std::move(id); }
  int userLevel() const { return userLevel_; }
  void setUserLevel(int level) { userLevel_ = level; }

 private:
  bool connected_ = false;
  std::string userId_;
  int userLevel_ = 0;
};

enum class SignInService { kGameServices, kLocalPlayer, kSocialNetwork };

struct SignInResult {
  bool success = false;
  std::string accountId;  ///< Of the social network: decimal digits.
  std::string error;
};

/// What the game-services sign-in asks of an account.
struct SignInConfiguration {
  std::vector<std::string> scopes;
  bool serverAuthCode = false;
  bool idToken = false;
};

class SignInClient {
 public:
  virtual ~SignInClient() = default;
  virtual void authenticate(std::function<void(const SignInResult&)> answer) = 0;

  SignInConfiguration configuration;
};

}  // namespace platform
