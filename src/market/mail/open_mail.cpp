#include "market/mail/open_mail.h"

namespace game {

// PENDING
COMPONENT(ReadMail) {}

}  // namespace game
