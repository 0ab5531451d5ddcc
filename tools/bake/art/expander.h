#pragma once

#include <functional>

#include "bake/art/sheets.h"

namespace bake {

/// Receives one output of a sheet, fully expanded, and the "file:line" where it is written.
using OutputHandler = std::function<void(pugi::xml_node output, const std::string& place)>;

/// Carries out the `Let`, `For`, `If`, `Use` and `{expressions}` of a sheet, and hands over each element that
/// remains at its top level.
void expandSheet(const Sheets& sheets, const Sheets::Sheet& sheet, const OutputHandler& handle);

}  // namespace bake
