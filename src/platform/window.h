#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/gpu.h"
#include "platform/text_entry.h"

namespace platform {

/// A resizable window that shows a screen of a fixed size, letterboxed. It opens as large as fits the
/// desktop.
class Window {
 public:
  /// A headless one needs no display, and has one pixel for each of the screen's.
  /// Throws `std::runtime_error` when it cannot be opened.
  Window(const std::string& title, glm::ivec2 screenSize, bool headless);
  ~Window();

  Gpu& gpu();
  TextEntry& textEntry();

  /// What the player has done since the last call.
  std::vector<Event> takeEvents();
  /// Sleeps until there is an event, or for `limit`.
  void waitForEvent(std::chrono::milliseconds limit);
  bool closed() const;
  bool minimised() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
