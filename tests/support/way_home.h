#pragma once

#include "support/journey.h"

namespace test {

/// Taps from wherever the game is to the lobby, by way of the title if need be, without quitting or logging
/// out. Ends the test unless it gets there and the lobby is usable: alone on the screen, uncovered, and
/// turning to the next character at a swipe.
///
/// An alert leaves swipes off until the next popup closes; `afterAlert` allows for that.
void findTheWayHome(Player& player, bool afterAlert = false);

/// Whether the lobby's buttons are within reach.
bool inLobby(const Player& player);
/// One tap of that way.
void takeOneStepHome(Player& player);

}  // namespace test
