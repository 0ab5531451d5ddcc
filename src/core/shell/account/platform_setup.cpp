/*
 * Keeps the push switch in the settings and sets up the push client and the game-services sign-in.
 * Both components keep a single instance, and a later copy destroys itself before it sets anything
 * up. Push callbacks are registered only once the client's dependencies are found to be available.
 */
#include "core/shell/account/platform_setup.h"

#include "core/net/gateway.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace game {

bool pushEnabled() {
  // Takes an unsigned char because std::tolower is undefined for negative values.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // Only "false", in upper or lower case, turns push off. "False" does; an empty or unknown value
  // leaves it on.
  return !std::ranges::equal(settings().getString(kPushKey), std::string_view("false"), {}, lower);
}

void setPushEnabled(bool enabled) {
  settings().setString(kPushKey, enabled ? "True" : "False");
  device().push().setTokenRegistration(enabled);
}

COMPONENT(FcmManager) {}

void FcmManager::onCreate() {
  if (instance) return object().destroy();
  instance = this;
  object().surviveSceneLoads();
  // Passes the stored choice to the push client at start, and writes "True" if there was none.
  setPushEnabled(pushEnabled());

  device().push().checkDependencies([](const platform::Push::Dependencies& dependencies) {
    if (!dependencies.available) {
      return logError("The push client's dependencies are unresolved: {}", dependencies.status);
    }
    device().push().onToken(OnTokenReceived);
    device().push().onMessage(OnMessageReceived);
  });
}

void FcmManager::OnTokenReceived(const std::string& token) {
  if (NetworkManager::instance) NetworkManager::instance->SetDeviceToken(token);
}

COMPONENT(GameCenterPool) {}

void GameCenterPool::onCreate() {
  if (instance) return object().destroy();
  instance = this;
  device().signIn(platform::SignInService::kGameServices).configuration = {
      .scopes = {"profile", "openid"}, .serverAuthCode = true, .idToken = true};
}

}  // namespace game
