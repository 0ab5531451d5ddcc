#pragma once

namespace game {

/// The setting that holds the identity which the server gave this device. Empty or missing means none.
inline constexpr const char* kIdentityKey = "device_uuid";

/// How an account signs in; the server's `snstype`.
enum LoginType {
  kLoginGameServices,
  kLoginLocalPlayer,
  kLoginFacebook,
  kLoginSocialNetwork,
  kLoginGuest = 99,
};

}  // namespace game
