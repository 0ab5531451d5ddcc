#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

/// Makes a component known to scene files and to calls by name. In its source file:
///
///     COMPONENT(NoticeSc) {
///       FIELD(Value);          // wired by the attribute Value="#message"
///       OPTIONAL_FIELD(Ok4);   // a reference that may stay unwired
///       HANDLER(Exitbut);      // bound by onClick="NoticeSc.Exitbut"
///       CALLBACK(recvMail);    // named by a request
///     }
#define COMPONENT(Class)                                      \
  struct Class##Declaration : ::engine::Declaration<Class> {  \
    Class##Declaration() : Declaration(#Class) { declare(); } \
    void declare();                                           \
  };                                                          \
  static const Class##Declaration k##Class##Declaration;      \
  void Class##Declaration::declare()
#define FIELD(name) field(#name, &Self::name)
#define OPTIONAL_FIELD(name) field(#name, &Self::name, false)
#define HANDLER(name) operation(#name, &Self::name)
#define CALLBACK(name) operation(#name, &Self::name)

namespace engine {

/// What the engine knows of a component class.
struct ComponentType {
  struct Field {
    std::string_view name;
    bool required;
    std::function<void(Component&, std::string_view, const Wiring&)> assign;
  };
  struct Operation {
    std::string_view name;
    const std::type_info* parameter;  ///< Null when it takes none; it then ignores any argument.
    std::function<void(Component&, const std::any&)> call;
  };

  std::string_view name;
  const std::type_info* cppType;
  std::shared_ptr<Component> (*create)();
  std::vector<Field> fields;
  std::vector<Operation> operations;

  static ComponentType& add(std::string_view name, const std::type_info& cppType,
                            std::shared_ptr<Component> (*create)());
  static const ComponentType* named(std::string_view name);
  static const ComponentType* of(const Component& component);

  void addField(Field field);
  void addOperation(Operation operation);
  const Field* findField(std::string_view name) const;
  const Operation* findOperation(std::string_view name) const;
};

/// The class's own name, without namespaces.
std::string typeName(const std::type_info& type);

template <class T>
class Declaration {
 protected:
  using Self = T;

  explicit Declaration(std::string_view name)
      : type_(ComponentType::add(name, typeid(T), [] { return std::shared_ptr<Component>(new T); })) {}

  template <class Value, class Owner>
  void field(std::string_view name, Value Owner::*member, bool required = kIsReference<Value>) {
    type_.addField({name, required, [member](Component& self, std::string_view text, const Wiring& wiring) {
                      wire(static_cast<T&>(self).*member, text, wiring);
                    }});
  }

  /// A field that is set through a function.
  template <class Value, class Owner>
  void property(std::string_view name, void (Owner::*setter)(Value)) {
    type_.addField({name, false, [setter](Component& self, std::string_view text, const Wiring&) {
                      (static_cast<T&>(self).*setter)(parsed<std::remove_cvref_t<Value>>(text));
                    }});
  }

  /// An enumeration, with the names of its values in order.
  template <class Enum, class Owner>
  void choice(std::string_view name, Enum Owner::*member, const std::vector<std::string_view>& names) {
    type_.addField({name, false, [member, names](Component& self, std::string_view text, const Wiring&) {
                      static_cast<T&>(self).*member = static_cast<Enum>(parseChoice(text, names));
                    }});
  }

  template <class Owner>
  void operation(std::string_view name, void (Owner::*member)()) {
    type_.addOperation(
        {name, nullptr, [member](Component& self, const std::any&) { (static_cast<T&>(self).*member)(); }});
  }

  template <class Owner, class Parameter>
  void operation(std::string_view name, void (Owner::*member)(Parameter)) {
    using Value = std::remove_cvref_t<Parameter>;
    type_.addOperation({name, &typeid(Value), [member](Component& self, const std::any& argument) {
                          (static_cast<T&>(self).*member)(std::any_cast<const Value&>(argument));
                        }});
  }

 private:
  ComponentType& type_;
};

}  // namespace engine
