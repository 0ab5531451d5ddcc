#include "market/mail/open_mail.h"

namespace game {

// PENDING
COMPONENT(ReadMail) {}

void ReadMail::Exitfunc() {}  // PENDING

}  // namespace game
