#include "core/data/user_data.h"

namespace game {

// PENDING
COMPONENT(UserData) {}

}  // namespace game
