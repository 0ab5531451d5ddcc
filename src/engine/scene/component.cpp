/*
 * Shows and hides components and calls their operations by name, passing handlers through
 * `guarded` so that an exception is logged and the caller goes on.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace engine {

MissingReference::MissingReference(const std::type_info& type)
    : std::logic_error("use of a missing reference to " + typeName(type)) {}

Object& Component::object() const {
  if (!object_) throw MissingReference(typeid(Object));
  return *object_;
}

void Component::setActive(bool active) const { object().setActive(active); }

void Component::startRoutine(Routine routine) {
  if (alive()) world().startRoutine(*this, std::move(routine));
}

void Component::invoke(std::string_view name, const std::any& argument) {
  const ComponentType* type = ComponentType::of(*this);
  const auto* operation = type ? type->findOperation(name) : nullptr;
  // The types must match exactly: an int given to an operation that takes a bool is logged, not
  // converted.
  if (!operation || (operation->parameter && *operation->parameter != argument.type())) {
    return logError("{} has no operation {}({})", describe(), name, typeName(argument.type()));
  }
  guarded(*this, [&] { operation->call(*this, argument); });
}

std::string Component::describe() const {
  return fmt::format("{} on {}", typeName(typeid(*this)), object_ ? object_->path() : "a destroyed object");
}

void Component::setShown(bool shown) {
  if (shown == shown_) return;
  // Set before the hooks run, so a hook that changes the visibility again sees the new state.
  shown_ = shown;
  if (!shown) {
    world().endRoutinesOf(*this);
    return guarded(*this, [this] { onHidden(); });
  }
  // Marked as created beforehand, so `onCreate` does not run twice even if it throws or causes
  // another showing. It may also hide the object, hence the second look at `shown_`.
  if (!std::exchange(created_, true)) guarded(*this, [this] { onCreate(); });
  if (shown_) guarded(*this, [this] { onShown(); });
}

void guarded(const Component& owner, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    logError("{}: {}", owner.describe(), error.what());
  }
}

}  // namespace engine
