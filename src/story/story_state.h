#pragma once

#include <array>

namespace game {

/// The open flag of a story in the player's list.
enum StoryState { kStoryLocked, kStoryOpen, kStoryRead };

/// The story that follows a new account's naming, and the text that announces the one after it.
inline constexpr int kFirstStoryNumber = 10002, kFirstStoryTeaser = 10003992;

/// The cards that pay for stories and keywords, and an amount of each.
inline constexpr std::array kMemoryCards{4021, 4022, 4023};
using MemoryCardAmounts = std::array<int, kMemoryCards.size()>;

}  // namespace game
