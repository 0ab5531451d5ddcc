/*
 * Writes amounts up to 99,999 in full and larger ones in thousands or millions with one decimal.
 */
#include "lobby/aether_text.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

std::string aetherText(int amount) {
  constexpr int kLongestPlain = 99'999, kThousand = 1'000, kMillion = 1'000'000;
  if (amount <= kLongestPlain) return std::to_string(amount);
  const bool millions = amount >= kMillion;
  // Counts rounded tenths of the unit: 12,345,678 gives 123, hence "12.3M".
  const long tenths = std::lround(amount * 10.0 / (millions ? kMillion : kThousand));
  return fmt::format("{}.{}{}", fmt::group_digits(tenths / 10), tenths % 10, millions ? 'M' : 'K');
}

}  // namespace game
