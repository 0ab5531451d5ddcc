/*
 * Keeps the scene tree consistent while objects move, hide and die. A parent owns its children;
 * `leaveParent` and `adopt` hand that ownership over, and `refreshShown` must follow, since being
 * shown depends on the parent. Structural changes raise the world's tree version, which makes it
 * list components anew. Destroyed objects and components are only marked and handed to the world,
 * so code still running in them keeps its memory.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

void Object::setSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  invalidateStretched();
}

// A child whose anchors span a length changes size with this object, so its own layout is stale
// too. A child anchored to a point keeps its size and ends the descent.
void Object::invalidateStretched() {
  invalidateLayout();
  for (const auto& child : children_) {
    if (child->anchors.min != child->anchors.max) child->invalidateStretched();
  }
}

void Object::invalidateLayout() {
  for (Object* object = this; object; object = object->parent_) object->layoutInvalid_ = true;
}

// Point anchors multiply the parent's size by zero, so the recursion can stop there with an empty
// rectangle.
Rect Object::rect() const { return rectIn(parent_ && anchors.min != anchors.max ? parent_->rect() : Rect{}); }

Rect Object::rectIn(const Rect& parentRect) const {
  // With "fill" anchors, a size of (-20, 0) and a parent of 200 by 100, the extent is 180 by 100;
  // a central pivot puts the corners at (-90, -50) and (90, 50).
  const Vec2 extent = size_ + anchors.size() * parentRect.size();
  return {-extent * pivot, extent * (1.f - pivot)};
}

Transform Object::toWorld() const {
  const Transform local = Transform::of(position, rotation, scale);
  return parent_ ? parent_->toWorld() * local : local;
}

void Object::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  invalidateLayout();
  refreshShown();
}

// The whole subtree changes before any hook runs. A hook may change it again, so each component is told what
// holds when its turn comes.
void Object::refreshShown() {
  // Shared pointers keep a component's memory while the hooks run, even if one of them removes it.
  std::vector<std::shared_ptr<Component>> affected;
  propagateShown(affected);
  if (affected.empty()) return;
  ++world().treeVersion_;
  for (const auto& component : affected) {
    // `retire` clears `object_`, so a component removed by an earlier hook is passed over.
    if (component->object_) component->setShown(component->object_->shown_);
  }
}

void Object::propagateShown(std::vector<std::shared_ptr<Component>>& affected) {
  const bool shown = active_ && parent_ && parent_->shown_;
  // Children depend on this flag and their own, so an unchanged flag leaves everything below as it
  // was.
  if (shown == shown_) return;
  shown_ = shown;
  affected.insert(affected.end(), components_.begin(), components_.end());
  for (const auto& child : children_) child->propagateShown(affected);
}

Ref<Object> Object::parent() const { return parent_ == &world().top() ? nullptr : parent_; }

void Object::adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  // Only roots carry a scene name. `World::addScene` replaces this one with the name of the scene
  // it adds.
  child->scene_ = this == &world().top() ? world().mainScene_ : "";
  children_.push_back(std::move(child));
  children_.back()->invalidateStretched();
  ++world().treeVersion_;
}

// Needs a parent. The caller must keep the result, or the object is deleted.
std::unique_ptr<Object> Object::leaveParent() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Moved out first, because erasing a filled slot would delete this object.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  std::exchange(parent_, nullptr)->invalidateLayout();
  ++world().treeVersion_;
  return self;
}

void Object::setParent(Object& parent) {
  // Starts at `parent` itself, so an object cannot become its own parent either.
  for (const Object* above = &parent; above; above = above->parent_) {
    if (above == this) return logError("{} cannot be moved under itself", path());
  }
  if (!alive() || !parent.alive()) throw MissingReference(typeid(Object));
  parent.adopt(leaveParent());
  refreshShown();
}

void Object::moveToFirst() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Moving C in A, B, C, D gives C, A, B, D; the others keep their order.
  std::rotate(siblings.begin(), place, place + 1);
  invalidateLayout();
  ++world().treeVersion_;
}

Ref<Object> Object::child(int index) const {
  return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

Ref<Object> Object::child(std::string_view path) const {
  const Object* from = this;
  Object* reached = nullptr;
  for (const std::string_view step : split(path, "/")) {
    const auto match =
        std::ranges::find_if(from->children_, [&](const auto& child) { return child->name == step; });
    // ".." is tested before the match, and among children of the same name the first wins.
    reached = step == ".." ? from->parent_ : match != from->children_.end() ? match->get() : nullptr;
    if (!reached) break;
    from = reached;
  }
  return reached;
}

// Searches level by level, which makes the first match the nearest. An index walks the queue
// because appending may move its storage.
Ref<Object> Object::descendant(std::string_view name, bool (*accept)(const Object&)) const {
  std::vector<const Object*> queue{this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      if (child->name == name && (!accept || accept(*child))) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::vector<Ref<Object>> Object::children() const {
  std::vector<Ref<Object>> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.emplace_back(child.get());
  return list;
}

Object& Object::createChild(std::string name) {
  adopt(std::make_unique<Object>(std::move(name)));
  Object& child = *children_.back();
  child.refreshShown();
  return child;
}

std::string Object::path() const {
  return parent_ && !parent_->name.empty() ? parent_->path() + "/" + name : name;
}

Component& Object::attach(std::shared_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  invalidateLayout();
  ++world().treeVersion_;
  // Comes last, so that a hook run from here finds the component already attached.
  attached.setShown(shown_);
  return attached;
}

void Object::detach(Component& component) {
  // Told while `object_` is still set; `retire` then cuts the link, and the world's list holds the
  // memory past the erasure.
  component.setShown(false);
  retire(component);
  world().destroyed_.push_back(component.shared_from_this());
  std::erase(components_, component.shared_from_this());
  ++world().treeVersion_;
}

void Object::destroy() {
  if (!alive() || !parent_) return;
  world().destroyed_.emplace_back(leaveParent());
  // Runs before the marking, so components hear that they are hidden while their object is still
  // alive.
  refreshShown();
  markTreeDestroyed();
}

void Object::destroyChildren() {
  while (alive() && !children_.empty()) children_.back()->destroy();
}

void Object::markTreeDestroyed() {
  markDestroyed();
  for (const auto& component : components_) retire(*component);
  for (const auto& child : children_) child->markTreeDestroyed();
}

// Sets `shown_` directly, without `setShown`: callers have already told the component.
void Object::retire(Component& component) {
  world().endRoutinesOf(component);
  component.markDestroyed();
  component.shown_ = false;
  component.object_ = nullptr;
}

void Object::surviveSceneLoads() {
  if (const Ref<Object> above = parent()) return above->surviveSceneLoads();
  scene_.clear();
}

}  // namespace engine
