#include "lobby/new_badge.h"

namespace game {

// PENDING
COMPONENT(CheckNew) {}
void CheckNew::OnNewCheck() {}
void CheckNew::recvMail(const Request::CReqUserMail&) {}

}  // namespace game
