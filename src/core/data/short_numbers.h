#pragma once

#include <string>

namespace game {

inline constexpr int kThousand = 1'000, kMillion = 1'000'000;

/// "1,234.5": a positive amount in `unit`s, rounded to one decimal place.
std::string inUnitsOf(int unit, int amount);

/// "1.5K", "1,000.0K", "12.3M".
std::string abbreviated(int amount);

/// An amount of aether, short enough for the lobby's header: "99999", then "100.0K".
std::string aetherText(int amount);

}  // namespace game
