#pragma once

#include "core/game.h"

namespace game {

// PENDING
class KeywordTalk : public Component {
 public:
};

}  // namespace game
