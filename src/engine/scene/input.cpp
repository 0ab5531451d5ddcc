/*
 * Replays queued events into the pointer state, stopping after a press or release and leaving the
 * rest for later frames.
 */
#include "engine/scene/input.h"

namespace engine {

std::vector<platform::Event> Input::beginFrame() {
  pointerPressed = pointerReleased = backPressed = false;
  std::vector<platform::Event> events;
  // A queued down, move, up takes three frames: the press, the move while held, then the release.
  while (!queue_.empty() && !pointerPressed && !pointerReleased) {
    const platform::Event& event = queue_.front();
    if (const auto* down = std::get_if<platform::PointerDown>(&event)) {
      pointer = down->position;
      pointerPressed = pointerHeld = true;
    } else if (const auto* move = std::get_if<platform::PointerMove>(&event)) {
      pointer = move->position;
    } else if (const auto* up = std::get_if<platform::PointerUp>(&event)) {
      // The last move of a swipe must be seen while the pointer is still held.
      if (pointerHeld && !events.empty()) break;
      pointer = up->position;
      pointerReleased = std::exchange(pointerHeld, false);
    }
    events.push_back(event);
    queue_.pop_front();
  }
  return events;
}

}  // namespace engine
