#pragma once

#include <map>
#include <string>

#include "core/data/user_data.h"
#include "server/player.h"

namespace test {

/// What a player has, such as "gold" or "card 5001 level", in a form that both sides can be put into. What is
/// not listed is 0.
using Holdings = std::map<std::string, int>;

Holdings holdingsOf(const game::UserData& record);
Holdings holdingsOf(const server::Player& account);

/// Whether the game changes this entry at once, and takes the change back only when the server says no.
bool changesAheadOfTheReply(std::string_view entry);

}  // namespace test
