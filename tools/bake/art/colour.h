#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Colours are written "#rgb", "#rrggbb" or "#rrggbbaa".
std::string mixColours(std::string_view from, std::string_view to, double share);
std::string withAlpha(std::string_view colour, double alpha);

/// An SVG paint for evenly spaced `colours`; `kind` is "down", "across" or "radial". The paint's id spells
/// out the gradient, so a part drawn twice in different colours never clashes with itself.
std::string gradientPaint(std::string_view kind, const std::vector<std::string>& colours);

/// The SVG definitions of all such paints in `svg`.
std::string gradientDefinitions(std::string_view svg);

}  // namespace bake
