#pragma once

#include "app/client.h"

namespace app {

/// Steps and draws the client in real time, until its window is closed or the game quits.
void runFrameLoop(Client& client);

}  // namespace app
