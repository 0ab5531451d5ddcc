#pragma once

#include "core/net/gateway.h"

// How a screen talks to the server:
//
//     send(Message::CUserMailRead{.mail_idx = idx}, *this, "recvRead");
//
//     void ReadMail::recvRead(const Request::CReqUserMailRead& reply) {  // CALLBACK(recvRead)
//       if (refused(reply)) return cover->setActive(false);
//
// The callback runs even if its screen has closed meanwhile: update the player record first, and touch
// widgets only while `alive()`. It does not run when no usable reply comes.

namespace game {

/// Sends a poll, a badge check or a refresh. If no reply comes, that is only logged.
template <class Kind>
void sendInBackground(Kind request, Component& target, std::string callback) {
  request.setTargetMethod(target, std::move(callback));
  NetworkManager::instance->sendMsg(request);
}

/// Sends a request that the player is waiting for. If no reply comes, an alert leads back to the title.
template <class Kind>
void send(Kind request, Component& target, std::string callback) {
  request.playerWaits = true;
  sendInBackground(std::move(request), target, std::move(callback));
}

/// Whether the server refused the request; if so, the player has now been told, by `reason` where the caller
/// knows it. The caller leaves the player record alone and puts back whatever it raised for the request.
[[nodiscard]] bool refused(const Request::CReqResult& reply, const std::string& reason = {});

}  // namespace game
