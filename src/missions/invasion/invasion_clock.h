#pragma once

#include <array>

namespace game {

/// What an invasion's clock reads.
struct ClockFace {
  std::array<int, 4> digits;  ///< Two for the minutes, two for the seconds.
  bool urgent;                ///< The last ten seconds.

  bool operator==(const ClockFace&) const = default;
};

/// The minutes stop at 99, while the seconds go on counting.
constexpr ClockFace clockFace(int secondsLeft) {
  const int minutes = secondsLeft / 60 > 99 ? 99 : secondsLeft / 60;
  const int seconds = secondsLeft % 60;
  return {{minutes / 10, minutes % 10, seconds / 10, seconds % 10}, secondsLeft <= 10};
}

}  // namespace game
