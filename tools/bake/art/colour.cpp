/*
 * Converts between hex colours and four channels of 0 to 255, and builds SVG gradients. A gradient
 * is kept nowhere but in its own id: `gradientPaint` writes the kind and stops into a reference
 * such as "url(#paint-down-ff0000ff-0000ffff)", and `gradientDefinitions` later finds those
 * references in the finished SVG and rebuilds the elements from them.
 */
#include "bake/art/colour.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace bake {
namespace {

using Colour = std::array<int, 4>;
constexpr int kFull = 255;
constexpr size_t kStopLength = std::string_view("-rrggbbaa").size();
constexpr std::string_view kPaintStart = "url(#";
constexpr std::string_view kIdStart = "paint-";

Colour parse(std::string_view text) {
  const bool isShort = text.size() == 4;
  if (!text.starts_with('#') || !(isShort || text.size() == 7 || text.size() == 9) ||
      !std::ranges::all_of(text.substr(1), [](unsigned char c) { return std::isxdigit(c); })) {
    throw std::runtime_error(fmt::format("'{}' is not a colour", text));
  }
  Colour colour{0, 0, 0, kFull};
  const size_t step = isShort ? 1 : 2;
  for (size_t at = 1; at < text.size(); at += step) {
    // In the short form both indices meet on one digit, which doubles it: "#f80" gives 255, 136,
    // 0. Alpha stays full unless the text has nine characters.
    colour[(at - 1) / step] = std::stoi(std::string{text[at], text[at + step - 1]}, nullptr, 16);
  }
  return colour;
}

std::string digits(const Colour& colour) { return fmt::format("{:02x}", fmt::join(colour, "")); }

std::string print(const Colour& colour) { return "#" + digits(colour).substr(0, colour[3] == kFull ? 6 : 8); }

// Clamping lets a share or alpha outside 0 to 1 saturate instead of spilling into extra digits.
int toChannel(double value) { return std::clamp(static_cast<int>(std::lround(value)), 0, kFull); }

// Expects an id made by `gradientPaint`. In "paint-down-ff0000ff-0000ffff" the kind ends at 10,
// and the remaining 18 characters make two stops of 9.
std::string definition(std::string_view id) {
  const size_t kindEnd = id.find('-', kIdStart.size());
  const std::string_view kind = id.substr(kIdStart.size(), kindEnd - kIdStart.size());
  const size_t count = (id.size() - kindEnd) / kStopLength;
  std::string stops;
  for (size_t i = 0; i < count; ++i) {
    // Three stops lie at 0, 0.5 and 1; the lower bound of 1 spares a single stop a division by
    // zero.
    stops += fmt::format(R"(<stop offset="{}" stop-color="#{}"/>)", i / std::max(1.0, count - 1.0),
                         id.substr(kindEnd + i * kStopLength + 1, kStopLength - 1));
  }
  return fmt::format(R"(<{0}Gradient id="{1}"{2}>{3}</{0}Gradient>)", kind == "radial" ? "radial" : "linear",
                     id, kind == "down" ? R"( x2="0" y2="1")" : "", stops);
}

}  // namespace

// Alpha is mixed like the other channels. Halfway from "#000" to "#fff" is 127.5, rounded to 128:
// "#808080".
std::string mixColours(std::string_view from, std::string_view to, double share) {
  Colour mixed{};
  std::ranges::transform(parse(from), parse(to), mixed.begin(),
                         [=](int a, int b) { return toChannel(std::lerp(a, b, share)); });
  return print(mixed);
}

std::string withAlpha(std::string_view colour, double alpha) {
  Colour result = parse(colour);
  result[3] = toChannel(alpha * kFull);
  return print(result);
}

std::string gradientPaint(std::string_view kind, const std::vector<std::string>& colours) {
  std::string paint = fmt::format("{}{}{}", kPaintStart, kIdStart, kind);
  // Uses `digits` rather than `print`, because `definition` relies on eight digits even for opaque
  // colours.
  for (const std::string& colour : colours) paint += "-" + digits(parse(colour));
  return paint + ")";
}

std::string gradientDefinitions(std::string_view svg) {
  // A paint used many times is defined once.
  std::set<std::string_view> ids;
  for (size_t at = svg.find(kPaintStart); at != svg.npos; at = svg.find(kPaintStart, at)) {
    at += kPaintStart.size();
    const std::string_view id = svg.substr(at, svg.find(')', at) - at);
    if (id.starts_with(kIdStart)) ids.insert(id);
  }
  std::string definitions;
  for (const std::string_view id : ids) definitions += definition(id);
  return definitions;
}

}  // namespace bake
