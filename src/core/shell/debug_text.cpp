/*
 * Looks the debug line up by its object's name on every call, so callers need no reference to it.
 */
#include "core/shell/debug_text.h"

namespace game {

COMPONENT(DebugText) { FIELD(TestText); }

void showDebugText(std::string_view text) {
  if (const auto debug = findComponent<DebugText>("Debugs")) debug->inputText(std::string(text));
}

}  // namespace game
