#pragma once

#include <string_view>
#include <vector>

// The vocabulary of scene files, apart from the components' own fields.

namespace engine {

class Object;

/// The components of an element that makes an object; null for any other element.
const std::vector<std::string_view>* componentsOfElement(std::string_view element);

/// False if `name` is not one of the attributes that every object has. Throws `ContentError`.
bool setObjectAttribute(Object& object, std::string_view name, std::string_view value);

}  // namespace engine
