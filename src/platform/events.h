#pragma once

#include <string>
#include <variant>

#include "platform/geometry.h"

namespace platform {

// Positions are in screen pixels, origin bottom left, whatever the window's size and letterbox.
struct PointerDown {
  Vec2 position;
};
struct PointerMove {
  Vec2 position;
};
struct PointerUp {
  Vec2 position;
};
struct Wheel {
  Vec2 position;
  float notches;  ///< Positive away from the user.
};

enum class Key { kBack, kEnter, kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kPaste };
struct KeyDown {
  Key key;
};
struct TextTyped {
  std::string text;
};
/// The input method's unfinished text; empty when the composition is over. The segment being converted, if
/// any, starts at the cursor. Both are counted in characters.
struct TextComposed {
  std::string text;
  std::size_t cursor = std::string::npos;  ///< At the end.
  std::size_t converted = 0;
};

/// The window was minimised or restored.
struct PauseChanged {
  bool paused;
};

using Event =
    std::variant<PointerDown, PointerMove, PointerUp, Wheel, KeyDown, TextTyped, TextComposed, PauseChanged>;

}  // namespace platform
