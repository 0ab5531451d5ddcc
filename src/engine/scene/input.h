#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "engine/basics.h"
#include "platform/events.h"

namespace engine {

/// The raw state of the pointer and the back key in this frame, whatever was hit.
class Input {
 public:
  Vec2 pointer{0};  ///< Screen pixels, origin bottom left.
  bool pointerPressed = false;
  bool pointerHeld = false;
  bool pointerReleased = false;
  bool backPressed = false;

  void push(platform::Event event) { queue_.push_back(std::move(event)); }
  /// Takes this frame's events. A frame sees one press or release at most, so that none is lost in a slow
  /// frame.
  std::vector<platform::Event> beginFrame();

 private:
  std::deque<platform::Event> queue_;
};

}  // namespace engine
