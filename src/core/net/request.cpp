/*
 * Ties a request to the component and callback that take its reply, and reads the push token,
 * empty without a gateway.
 */
#include "core/net/request.h"

#include "core/net/gateway.h"

namespace game::Message {

void CFlag::setTargetMethod(Component& receiver, std::string callback) {
  target = receiver.shared_from_this();
  method = std::move(callback);
}

std::string currentDeviceToken() {
  return NetworkManager::instance ? NetworkManager::instance->GetDeviceToken() : "";
}

}  // namespace game::Message
