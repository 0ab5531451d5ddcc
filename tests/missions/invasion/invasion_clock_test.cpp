/*
 * Checks how seconds left become four clock digits and an urgency flag.
 */
#include "missions/invasion/invasion_clock.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(InvasionClock, StopsAt99MinutesAndTurnsUrgentAtTenSeconds) {
  // Only the minutes are capped: 6061 seconds are 101:01 and show as 99:01.
  const std::pair<int, ClockFace> cases[] = {
      {6061, {{9, 9, 0, 1}, false}}, {6000, {{9, 9, 0, 0}, false}}, {5999, {{9, 9, 5, 9}, false}},
      {754, {{1, 2, 3, 4}, false}},  {11, {{0, 0, 1, 1}, false}},   {10, {{0, 0, 1, 0}, true}},
      {0, {{0, 0, 0, 0}, true}},
  };
  for (const auto& [secondsLeft, face] : cases) EXPECT_EQ(clockFace(secondsLeft), face) << secondsLeft;
}

}  // namespace
}  // namespace game
