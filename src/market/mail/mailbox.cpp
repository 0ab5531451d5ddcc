#include "market/mail/mailbox.h"

namespace game {

// PENDING
COMPONENT(Mail) {}

}  // namespace game
