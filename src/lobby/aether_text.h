#pragma once

#include <string>

namespace game {

/// An amount of aether, short enough for the header: "99999", "100.0K", "1,000.0K", "12.3M".
std::string aetherText(int amount);

}  // namespace game
