#pragma once

namespace platform {

/// Hands the free pages of every heap back to the system, so that memory freed by a screen that has gone
/// does not stay with the program until a peak that may never come again.
void returnFreedMemory();

}  // namespace platform
