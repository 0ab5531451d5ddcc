#include "core/shell/alert.h"

namespace game {

// PENDING
COMPONENT(NoticeSc) {}

}  // namespace game
