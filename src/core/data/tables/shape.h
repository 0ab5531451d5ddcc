#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What the JSON decoder knows of a type. Describing types as data keeps the JSON library in one source file,
/// compiled once, instead of in a template compiled for each of some 150 records.
struct Shape {
  enum class Kind { Int, Bool, Text, Record, List, Optional };

  struct Field {
    std::string_view name;
    std::ptrdiff_t offset;
    const Shape* shape;
  };

  Kind kind;
  std::vector<Field> fields;                ///< Of a record.
  const Shape* element = nullptr;           ///< Of a list or an optional.
  void* (*add)(void* container) = nullptr;  ///< Gives a list or an optional a new element, and returns that.
};

template <class T>
const Shape& shapeOf();

namespace detail {

inline Shape describe(const int&) { return {Shape::Kind::Int}; }
inline Shape describe(const bool&) { return {Shape::Kind::Bool}; }
inline Shape describe(const std::string&) { return {Shape::Kind::Text}; }

template <class T>
Shape describe(const std::vector<T>&) {
  return {Shape::Kind::List, {}, &shapeOf<T>(), [](void* list) -> void* {
            return &static_cast<std::vector<T>*>(list)->emplace_back();
          }};
}

template <class T>
Shape describe(const std::optional<T>&) {
  return {Shape::Kind::Optional, {}, &shapeOf<T>(), [](void* optional) -> void* {
            return &static_cast<std::optional<T>*>(optional)->emplace();
          }};
}

/// Notes where each field that it is shown lies within `record`.
struct FieldCollector {
  const void* record;
  std::vector<Shape::Field>& fields;

  template <class T>
  void operator()(std::string_view name, const T& field) const {
    const auto offset = reinterpret_cast<const char*>(&field) - static_cast<const char*>(record);
    fields.push_back({name, offset, &shapeOf<T>()});
  }
};

/// A record declares its fields with FIELDS, and inherits those of the type that it calls `Base`.
template <class Record>
void collectFields(const Record& sample, const FieldCollector& collect) {
  if constexpr (requires { typename Record::Base; }) collectFields<typename Record::Base>(sample, collect);
  Record::eachField(sample, collect);
}

template <class Record>
Shape describe(const Record& sample) {
  Shape shape{Shape::Kind::Record};
  collectFields(sample, {&sample, shape.fields});
  return shape;
}

}  // namespace detail

template <class T>
const Shape& shapeOf() {
  static const Shape shape = detail::describe(T{});
  return shape;
}

}  // namespace game
