#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

/// The game is written in the engine's words throughout.
namespace game {
using namespace engine;
}
