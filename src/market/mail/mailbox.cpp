#include "market/mail/mailbox.h"

namespace game {

// PENDING
COMPONENT(Mail) {}

void Mail::setData(const Request::CReqUserMail&) {}  // PENDING

}  // namespace game
