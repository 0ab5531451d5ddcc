#pragma once

#include "core/game.h"

namespace game {

// What the player is told of a price that cannot be paid.
inline constexpr char kTooLittleGold[] = "ゴールドが足りません。";
inline constexpr char kTooLittleTher[] = "テイルが足りません。";
inline constexpr char kTooFewJewels[] = "宝石が足りません。";

/// A red that reads on parchment and on dark panels alike.
inline constexpr Color kShortfallRed{0.96f, 0.22f, 0.3f, 1};

/// Draws a price or a condition in its `usual` colour if it is `met`, else in red. Gives `met` back.
inline bool showWhetherMet(Text& label, bool met, Color usual) {
  label.color = met ? usual : kShortfallRed;
  return met;
}

}  // namespace game
