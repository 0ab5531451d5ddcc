#include "core/shell/account/account_creation.h"

namespace game {

// PENDING
COMPONENT(CreateScene) {}

void CreateScene::setCreateScene() {}  // PENDING

}  // namespace game
