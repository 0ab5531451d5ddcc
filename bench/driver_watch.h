#pragma once

#include "process.h"

// Tells the graphics driver's share from the game's. The linker sends the game's texture calls through here.

namespace bench {

int liveTextures();

/// This thread's CPU time, less what it has spent in the driver on textures.
Seconds ownTime();

/// Presents the frame and waits until the driver is done with it, which without a window it puts off.
void finishFrame();

}  // namespace bench
