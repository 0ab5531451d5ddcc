#pragma once

#include "core/game.h"

namespace game {

/// Stands in for the teammate after a lost battle.
inline constexpr int kGuideCharacter = 1002;

/// Has a character speak at the end of a stage: portrait, line, voice and the fanfare.
/// An id that has no such line leaves the text as it is.
void sayVictoryLine(int characterId, Image& portrait, const Ref<Text>& line);

}  // namespace game
