#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/picture.h"
#include "engine/scene/action.h"
#include "engine/scene/object.h"
#include "engine/strings.h"

// How the text of an attribute becomes the value of a field. Each overload throws `ContentError`.

namespace engine {

/// Something is wrong in a scene, template or animation file.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Resolves what an attribute says about other objects of its file.
class Wiring {
 public:
  virtual Object& object(std::string_view reference) const = 0;
  virtual Action::Handler handler(std::string_view binding) const = 0;

 protected:
  ~Wiring() = default;
};

/// The position of `text` among `names`.
int parseChoice(std::string_view text, std::span<const std::string_view> names);

void parse(bool& value, std::string_view text);
void parse(int& value, std::string_view text);
void parse(float& value, std::string_view text);
/// "\n" stands for a line break.
void parse(std::string& value, std::string_view text);
/// "x,y", or one number for both.
void parse(Vec2& value, std::string_view text);
/// "#rrggbb" or "#rrggbbaa".
void parse(Color& value, std::string_view text);
/// A resource path, or nothing for no picture.
void parse(Sprite& value, std::string_view text);

template <class T>
T parsed(std::string_view text) {
  T value{};
  parse(value, text);
  return value;
}

[[noreturn]] void throwNoComponent(const Object& object, const std::type_info& type);

template <class T>
void wire(T& value, std::string_view text, const Wiring&) {
  parse(value, text);
}

void wire(Action& value, std::string_view text, const Wiring& wiring);
void wire(Ref<Object>& value, std::string_view text, const Wiring& wiring);

template <class T>
void wire(Ref<T>& value, std::string_view text, const Wiring& wiring) {
  const Object& object = wiring.object(text);
  value = object.get<T>();
  if (!value) throwNoComponent(object, typeid(T));
}

template <class T>
void wire(std::vector<T>& values, std::string_view text, const Wiring& wiring) {
  values.clear();
  for (std::string_view item : split(text, " ")) wire(values.emplace_back(), item, wiring);
}

template <class T, std::size_t N>
void wire(std::array<T, N>& values, std::string_view text, const Wiring& wiring) {
  const auto items = split(text, " ");
  if (items.size() != N) throw ContentError(fmt::format("{} items where {} are needed", items.size(), N));
  for (std::size_t i = 0; i < N; ++i) wire(values[i], items[i], wiring);
}

/// References must be wired; plain values have defaults.
template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<Ref<T>> = true;
template <class T>
inline constexpr bool kIsReference<std::vector<T>> = kIsReference<T>;
template <class T, std::size_t N>
inline constexpr bool kIsReference<std::array<T, N>> = kIsReference<T>;

}  // namespace engine
