/*
 * Builds an object tree from a blueprint in two passes. The first makes the objects and their
 * components and checks the attribute names; the second assigns the fields, when any object of the
 * tree can already be referred to. A temporary tree of `Built` nodes links each object to its
 * blueprint and parent, which the searches for references and handlers rely on. The blueprint must
 * outlive the build, since these nodes point into it.
 */
#include "engine/scene/builder.h"

#include <algorithm>
#include <list>

#include "engine/scene/blueprint.h"
#include "engine/scene/component_type.h"
#include "engine/scene/elements.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

/// An object under construction, beside what it was made from.
struct Built {
  /// A component and the element whose attributes fill it.
  struct Piece {
    const ComponentType* type;
    Component* component;
    // Either the object's own element or a child element that stands for a single component.
    // Attributes of one source never fill components of another.
    const Blueprint* source;
  };

  const Blueprint& blueprint;
  Object& object;
  // Null at the root.
  const Built* parent;
  std::vector<Piece> pieces;
  // A list, because children hold the address of their parent and a growing vector would move the
  // nodes.
  std::list<Built> children;
};

/// The first match in or below `start`, else in or below its parent, and so on upwards.
const Built* nearest(const Built& start, const std::function<bool(const Built&)>& matches) {
  // The subtree just searched, skipped when the search moves up to its parent so that it is not
  // gone through twice.
  const Built* searched = nullptr;
  for (const Built* top = &start; top; searched = std::exchange(top, top->parent)) {
    // Breadth first, so the match closest to `top` wins. The queue grows during the loop, hence
    // the index instead of iterators.
    std::vector<const Built*> queue{top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
      if (matches(*queue[next])) return queue[next];
      for (const Built& child : queue[next]->children) {
        if (&child != searched) queue.push_back(&child);
      }
    }
  }
  return nullptr;
}

Component* componentOf(const Object& object, const ComponentType& type) {
  for (const auto& component : object.components()) {
    // Compares the exact class; a component of a derived class does not match.
    if (const Component& candidate = *component; typeid(candidate) == *type.cppType) return component.get();
  }
  return nullptr;
}

std::any parseArgument(const ComponentType::Operation& operation, std::string_view text) {
  // An argument in a binding can only be a bool or an int. Operations with another parameter type
  // can still be bound without one and then receive the control's value.
  if (!operation.parameter) throw ContentError(fmt::format("{} takes no argument", operation.name));
  if (*operation.parameter == typeid(bool)) return parsed<bool>(text);
  if (*operation.parameter == typeid(int)) return parsed<int>(text);
  throw ContentError(fmt::format("{} takes no number", operation.name));
}

/// Resolves the references and handlers of one attribute.
class AttributeWiring final : public Wiring {
 public:
  // Keeps references to its arguments, so it serves only during the assignment. Handlers must copy
  // what they need from it.
  AttributeWiring(const Built& owner, const Origin& origin) : owner_(owner), origin_(origin) {}

  Object& object(std::string_view reference) const override {
    // "." is the owner, "#id" and "@name" start at the nearest match, and anything else is a path
    // below the owner. An empty reference also gives the owner.
    if (reference == ".") return owner_.object;
    const Built* start = &owner_;
    std::string_view path = reference;
    if (reference.starts_with('#') || reference.starts_with('@')) {
      // For "#list/Row" the slash is at 5, so the name is "list" and the path "/Row". Without a
      // slash the path is empty and the match itself is the result.
      const auto slash = std::min(reference.find('/'), reference.size());
      const std::string_view name = reference.substr(1, slash - 1);
      start = nearest(owner_, [&](const Built& built) {
        return reference.starts_with('#') ? hasId(built, name) : built.object.name == name;
      });
      path = reference.substr(slash);
    }
    Object* found = !start ? nullptr : path.empty() ? &start->object : start->object.child(path).get();
    if (!found) throw ContentError(fmt::format("{} names no object", reference));
    return *found;
  }

  Action::Handler handler(std::string_view binding) const override {
    // In "#shop:NoticeSc.Exitbut" the place is "#shop", and the rest names type and operation.
    // Without a colon, `npos + 1` wraps round to 0 and the whole text is split.
    const auto colon = binding.find(':');
    const std::string_view place = colon == binding.npos ? "" : binding.substr(0, colon);
    const auto words = split(binding.substr(colon + 1), ".()");
    const ComponentType* type = words.size() >= 2 ? ComponentType::named(words[0]) : nullptr;
    const auto* operation = type ? type->findOperation(words[1]) : nullptr;
    if (!operation) throw ContentError(fmt::format("unknown handler {}", binding));

    // Parsed now, so that a bad argument fails the build instead of the first use. A written
    // argument takes precedence over the value that the control passes.
    const std::any argument = words.size() > 2 ? parseArgument(*operation, words[2]) : std::any{};
    return [target = finder(place, *type), operation, argument](const std::any& value) {
      target()->invoke(operation->name, argument.has_value() ? argument : value);
    };
  }

 private:
  bool hasId(const Built& built, std::string_view id) const {
    // An id counts only if it was written in the same file as the reference, so a template and the
    // scene that includes it can use the same ids without mixing them up. The name stands in when
    // there is no id.
    const Blueprint::Attribute* key = built.blueprint.attribute("id");
    if (!key) key = built.blueprint.attribute("name");
    return key && key->value == id && key->origin.file == origin_.file;
  }

  std::function<Ref<Component>()> finder(std::string_view place, const ComponentType& type) const {
    // An "@" place is searched from the top of the world at each call, so it can lie outside this
    // blueprint or be made later. Other places are resolved here, and a missing one fails the
    // build.
    if (place.starts_with('@')) {
      return [name = std::string(place.substr(1)), &type] {
        return Ref(componentOf(*world().top().descendant(name), type));
      };
    }
    Ref<Component> target = place.empty() ? nearestComponent(type) : componentOf(object(place), type);
    if (!target) throw ContentError(fmt::format("there is no {} to handle it", type.name));
    return [target] { return target; };
  }

  Component* nearestComponent(const ComponentType& type) const {
    // The owner and those above it go first. `nearest` alone would prefer a component below the
    // owner to one on its parent.
    for (const Built* above = &owner_; above; above = above->parent) {
      if (Component* component = componentOf(above->object, type)) return component;
    }
    const Built* holder =
        nearest(owner_, [&](const Built& built) { return componentOf(built.object, type); });
    return holder ? componentOf(holder->object, type) : nullptr;
  }

  const Built& owner_;
  const Origin& origin_;
};

/// Runs `use`, adding file, line and attribute to what it throws.
void reading(const Blueprint::Attribute& attribute, const std::function<void()>& use) {
  try {
    use();
  } catch (const ContentError& error) {
    // The origin is that of the attribute, so a bad value from a style is reported in the style's
    // file.
    attribute.origin.fail(fmt::format("{}: {}", attribute.name, error.what()));
  }
}

void addComponent(Built& built, std::string_view typeName, const Blueprint& source) {
  const ComponentType* type = ComponentType::named(typeName);
  if (!type) source.origin.fail(fmt::format("unknown component {}", typeName));
  built.pieces.push_back({type, &built.object.attach(type->create()), &source});
}

void applyObjectAttributes(const Built& built, const Blueprint& source) {
  for (const Blueprint::Attribute& attribute : source.attributes) {
    reading(attribute, [&] {
      // Only the object's own element can set object attributes. On a component's element, the
      // same name has to be a field of that component.
      if (&source == &built.blueprint && setObjectAttribute(built.object, attribute.name, attribute.value))
        return;
      const bool isField = std::ranges::any_of(built.pieces, [&](const Built::Piece& piece) {
        return piece.source == &source && piece.type->findField(attribute.name);
      });
      // Names are checked here although the values are assigned later, so a misspelt attribute is
      // an error and not silently ignored.
      if (!isField) throw ContentError(fmt::format("{} has no such attribute", source.element));
    });
  }
}

void create(Built& built) {
  const Blueprint& blueprint = built.blueprint;
  const auto* components = componentsOfElement(blueprint.element);
  if (!components) blueprint.origin.fail(fmt::format("{} makes no object", blueprint.element));
  // Components come before the attributes, since the check for fields looks through the pieces.
  for (const std::string_view component : *components) addComponent(built, component, blueprint);
  applyObjectAttributes(built, blueprint);

  for (const Blueprint& child : blueprint.children) {
    // A child whose element makes objects becomes a child object. Any other is taken for a
    // component of this object, and an unknown name fails there.
    if (componentsOfElement(child.element)) {
      built.children.push_back({child, built.object.createChild(child.objectName()), &built});
      create(built.children.back());
      continue;
    }
    if (!child.children.empty()) child.origin.fail("a component holds no elements");
    addComponent(built, child.element, child);
    applyObjectAttributes(built, child);
  }
}

// Must not start before `create` has finished the whole tree, because a field may refer to an
// object that comes later in the file.
void wireFields(const Built& built) {
  for (const Built::Piece& piece : built.pieces) {
    for (const ComponentType::Field& field : piece.type->fields) {
      if (const Blueprint::Attribute* attribute = piece.source->attribute(field.name)) {
        // Takes the attribute's origin, not the element's, so that an id is looked up in the file
        // that wrote the reference.
        const AttributeWiring wiring(built, attribute->origin);
        reading(*attribute, [&] { field.assign(*piece.component, attribute->value, wiring); });
      } else if (field.required) {
        piece.source->origin.fail(fmt::format("{}.{} is not wired", piece.type->name, field.name));
      }
    }
  }
  // Comes after the fields, so that the image has its content. The native size applies only if the
  // blueprint gives no size and the anchors span no area.
  const bool sized = built.blueprint.attribute("size") || built.object.anchors.size() != Vec2{0};
  if (auto* image = sized ? nullptr : built.object.find<Image>()) image->setNativeSize();
  for (const Built& child : built.children) wireFields(child);
}

}  // namespace

std::unique_ptr<Object> build(const Blueprint& blueprint) {
  // Owned here from the start, so a throw from either pass frees the half-built tree.
  auto root = std::make_unique<Object>(blueprint.objectName());
  Built built{blueprint, *root, nullptr};
  create(built);
  wireFields(built);
  return root;
}

}  // namespace engine
