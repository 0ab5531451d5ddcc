#pragma once

#include "core/game.h"

namespace game {

/// The setting that holds the push switch, as "True" or "False".
inline constexpr const char* kPushKey = "fcm_push";

/// The stored push switch; on if there is none.
bool pushEnabled();
/// Stores the switch, and tells the push client whether to register its token at start.
void setPushEnabled(bool enabled);

/// Sets up push notifications, and hands the device token to the gateway.
class FcmManager : public Component {
 public:
  static inline Ref<FcmManager> instance;

  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const std::string& /*message*/) {}

 private:
  void onCreate() override;
};

/// Configures the game-services sign-in.
class GameCenterPool : public Component {
 public:
  static inline Ref<GameCenterPool> instance;

 private:
  void onCreate() override;
};

}  // namespace game
