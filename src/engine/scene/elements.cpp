/*
 * Turns the words of a scene file into objects through three lookup tables: element names to
 * component names, attribute names to setters, and place names to anchor rectangles. An unknown
 * element or attribute is reported through the return value, so the caller can try something else,
 * whereas a bad value throws `ContentError`. Values are read by the `parse` overloads.
 */
#include "engine/scene/elements.h"

#include <map>

#include "engine/scene/fields.h"

namespace engine {
namespace {

// Both corners coincide, so anchors made here span no length and the object does not stretch with
// its parent.
constexpr Rect point(float x, float y) { return {{x, y}, {x, y}}; }

// y is up, so the top is 1. "top-edge" spans the width alone: with a size of (0, 40) in a parent
// 200 wide, `Object::rectIn` gives 200 by 40.
Rect parseAnchors(std::string_view name) {
  static const std::map<std::string_view, Rect> kAnchors{
      {"top-left", point(0, 1)},        {"top", point(0.5f, 1)},          {"top-right", point(1, 1)},
      {"left", point(0, 0.5f)},         {"center", point(0.5f, 0.5f)},    {"right", point(1, 0.5f)},
      {"bottom-left", point(0, 0)},     {"bottom", point(0.5f, 0)},       {"bottom-right", point(1, 0)},
      {"fill", {{0, 0}, {1, 1}}},       {"top-edge", {{0, 1}, {1, 1}}},   {"bottom-edge", {{0, 0}, {1, 0}}},
      {"left-edge", {{0, 0}, {0, 1}}},  {"right-edge", {{1, 0}, {1, 1}}}, {"across", {{0, 0.5f}, {1, 0.5f}}},
      {"down", {{0.5f, 0}, {0.5f, 1}}},
  };
  const auto found = kAnchors.find(name);
  if (found == kAnchors.end()) throw ContentError(fmt::format("\"{}\" names no place", name));
  return found->second;
}

// Each member gives a plain function that fits the setter table; the member's type picks the
// `parse` overload.
template <auto member>
void setField(Object& object, std::string_view text) {
  parse(object.*member, text);
}

}  // namespace

const std::vector<std::string_view>* componentsOfElement(std::string_view element) {
  // "Scene" and "Object" have an empty list, which is not the null of an unknown element.
  static const std::map<std::string_view, std::vector<std::string_view>> kElements{
      {"Scene", {}},
      {"Object", {}},
      {"Canvas", {"Canvas"}},
      {"Image", {"Image"}},
      {"Panel", {"Image"}},
      {"Text", {"Text"}},
      {"Button", {"Image", "Button"}},
      {"Toggle", {"Image", "Toggle"}},
      {"Slider", {"Image", "Slider"}},
      {"InputField", {"Image", "InputField"}},
      {"ScrollView", {"Image", "Clip", "ScrollView"}},
      {"Row", {"HorizontalLayout", "SizeFitter"}},
      {"Column", {"VerticalLayout", "SizeFitter"}},
      {"Grid", {"GridLayout", "SizeFitter"}},
      {"Particles", {"ParticleSystem"}},
      {"Video", {"VideoPlayer"}},
      {"Audio", {"AudioSource"}},
      {"Camera", {"Camera"}},
      {"Sprite", {"SpriteRenderer"}},
      {"Skeleton", {"SkeletonAnimation"}},
  };
  const auto found = kElements.find(element);
  return found == kElements.end() ? nullptr : &found->second;
}

bool setObjectAttribute(Object& object, std::string_view name, std::string_view value) {
  // "id" is accepted without effect. "active" and "size" go through methods because they must also
  // invalidate layouts; the rest only write the field.
  static const std::map<std::string_view, void (*)(Object&, std::string_view)> kSetters{
      {"id", [](Object&, std::string_view) {}},
      {"name", setField<&Object::name>},
      {"tag", setField<&Object::tag>},
      {"pos", setField<&Object::position>},
      {"scale", setField<&Object::scale>},
      {"rotation", setField<&Object::rotation>},
      {"tint", setField<&Object::tint>},
      {"active", [](Object& target, std::string_view text) { target.setActive(parsed<bool>(text)); }},
      {"size", [](Object& target, std::string_view text) { target.setSize(parsed<Vec2>(text)); }},
      {"anchor", [](Object& target, std::string_view text) { target.anchors = parseAnchors(text); }},
      {"pivot", [](Object& target, std::string_view text) { target.pivot = parseAnchors(text).center(); }},
  };
  const auto found = kSetters.find(name);
  if (found != kSetters.end()) found->second(object, value);
  return found != kSetters.end();
}

}  // namespace engine
