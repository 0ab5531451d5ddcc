/*
 * Converts attribute text to field values. The `parse` overloads need nothing but the text, while
 * the `wire` overloads ask a `Wiring` for objects and handlers elsewhere in the file. Numbers
 * share one strict reader and named values share `parseChoice`, both of which quote the bad text
 * in their error.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/scene/component_type.h"

namespace engine {
namespace {

// `Base` is empty for a decimal or a float, and 16 for the hex digits of a colour.
template <class Number, class... Base>
Number parseNumber(std::string_view text, Base... base) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  // Text left over is an error too, so "12px" fails, as do empty text and a number out of range.
  if (error != std::errc{} || stop != end) throw ContentError(fmt::format("\"{}\" is not a number", text));
  return value;
}

}  // namespace

int parseChoice(std::string_view text, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, text);
  if (found == names.end())
    throw ContentError(fmt::format("\"{}\" is none of {}", text, fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

void parse(bool& value, std::string_view text) {
  // The order matters: "true" must be at index 1.
  constexpr std::array<std::string_view, 2> kNames{"false", "true"};
  value = parseChoice(text, kNames) == 1;
}

void parse(int& value, std::string_view text) { value = parseNumber<int>(text); }

void parse(float& value, std::string_view text) { value = parseNumber<float>(text); }

void parse(std::string& value, std::string_view text) { value = replaceAll(text, "\\n", "\n"); }

void parse(Vec2& value, std::string_view text) {
  const auto numbers = split(text, ", ");
  if (numbers.empty() || numbers.size() > 2) throw ContentError(fmt::format("\"{}\" is not a pair", text));
  // A single number is both front and back, so "2" gives (2, 2).
  value = {parseNumber<float>(numbers.front()), parseNumber<float>(numbers.back())};
}

void parse(Color& value, std::string_view text) {
  const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
  if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) {
    throw ContentError(fmt::format("\"{}\" is not a colour", text));
  }
  // Channel 1 of "#ff8000" starts at character 3: "80" is 128, and 128 / 255 is about 0.5.
  const auto channel = [&](int index) {
    return parseNumber<std::uint8_t>(text.substr(1 + 2 * index, 2), 16) / 255.f;
  };
  value = {channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1};
}

void parse(Sprite& value, std::string_view text) { value = text.empty() ? nullptr : loadSprite(text); }

void throwNoComponent(const Object& object, const std::type_info& type) {
  throw ContentError(fmt::format("{} has no {}", object.name, typeName(type)));
}

void wire(Action& value, std::string_view text, const Wiring& wiring) {
  for (const std::string_view binding : split(text, "; ")) value.bind(wiring.handler(binding));
}

// Chosen over the `Ref<T>` template, which would search the object's components for an `Object`.
void wire(Ref<Object>& value, std::string_view text, const Wiring& wiring) { value = wiring.object(text); }

}  // namespace engine
