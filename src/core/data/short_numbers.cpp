/*
 * Turns whole amounts into short display text with one decimal, using integer arithmetic
 * throughout.
 */
#include "core/data/short_numbers.h"

#include <fmt/format.h>

namespace game {

std::string inUnitsOf(int unit, int amount) {
  // Half a unit added before dividing rounds to the nearest tenth: 1,250 by 1,000 gives 13 tenths.
  const auto tenths = (10ULL * amount + unit / 2) / unit;
  return fmt::format("{}.{}", fmt::group_digits(tenths / 10), tenths % 10);
}

std::string abbreviated(int amount) {
  return amount < kMillion ? inUnitsOf(kThousand, amount) + 'K' : inUnitsOf(kMillion, amount) + 'M';
}

std::string aetherText(int amount) {
  constexpr int kLongestPlain = 99'999;
  return amount <= kLongestPlain ? std::to_string(amount) : abbreviated(amount);
}

}  // namespace game
