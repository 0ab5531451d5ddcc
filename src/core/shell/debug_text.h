#pragma once

#include "core/game.h"

namespace game {

// PENDING
class DebugText : public Component {
 public:
};

/// Shows `text` on the object "Debugs", if there is one.
void showDebugText(std::string_view text);

}  // namespace game
