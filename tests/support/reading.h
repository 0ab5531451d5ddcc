#pragma once

#include <functional>

#include "story/player/script_player.h"
#include "support/journey.h"

namespace test {

/// Taps through the running story until it ends, calling `look` after every few frames.
inline void readToTheEnd(Player& player, const std::function<void(const game::Story&)>& look = {}) {
  constexpr int kMostTaps = 1000;
  const auto& story = player.waitFor("StoryMode").the<game::Story>();
  for (int taps = 0; story.StoryMode; ++taps) {
    ASSERT_LT(taps, kMostTaps) << "Story " << story.Storynumber << " is stuck at " << story.NowSceneNumber;
    if (look) look(story);
    player.tapScreen().frames(2);
  }
}

}  // namespace test
