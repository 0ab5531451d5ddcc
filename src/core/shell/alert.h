#pragma once

#include "core/game.h"

namespace game {

// PENDING
class NoticeSc : public Component {
 public:
};

}  // namespace game
