#include "core/shell/account/account_creation.h"

namespace game {

// PENDING
COMPONENT(CreateScene) {}

}  // namespace game
