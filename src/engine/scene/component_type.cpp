/*
 * Keeps the table of component classes that declarations fill and that scene building and calls by
 * name consult.
 */
#include "engine/scene/component_type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

std::map<std::string_view, ComponentType>& registry() {
  // Made on first use, so static declarations can register in whatever order their source files
  // are initialised. Entries keep their address as the map grows, which declarations and handlers
  // depend on. The keys are views, so names must last as long as the table, as literals do.
  static std::map<std::string_view, ComponentType> types;
  return types;
}

template <class Member>
const Member* findNamed(const std::vector<Member>& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

}  // namespace

ComponentType& ComponentType::add(std::string_view name, const std::type_info& cppType,
                                  std::shared_ptr<Component> (*create)()) {
  return registry()[name] = {name, &cppType, create};
}

const ComponentType* ComponentType::named(std::string_view name) {
  const auto found = registry().find(name);
  return found == registry().end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::of(const Component& component) {
  for (const auto& [name, type] : registry()) {
    // Matches the exact dynamic class, so a class that was not declared gives null even if its
    // base was.
    if (*type.cppType == typeid(component)) return &type;
  }
  return nullptr;
}

// Out of line, so that each declaring file does not compile its own copy of the vectors' code.
void ComponentType::addField(Field field) { fields.push_back(std::move(field)); }
void ComponentType::addOperation(Operation operation) { operations.push_back(std::move(operation)); }

const ComponentType::Field* ComponentType::findField(std::string_view name) const {
  return findNamed(fields, name);
}

const ComponentType::Operation* ComponentType::findOperation(std::string_view name) const {
  return findNamed(operations, name);
}

std::string typeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence `std::free`.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = demangled ? demangled.get() : type.name();
  // Looks for the last colon before any template arguments: "engine::Box<engine::Item>" gives
  // "Box<engine::Item>". Without a colon, `npos + 1` is 0 and the whole name stays.
  return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

}  // namespace engine
