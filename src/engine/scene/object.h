#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/basics.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/transform.h"

namespace engine {

/// A named node of the scene tree: a placement, some components and some children.
class Object final : public Referable {
 public:
  explicit Object(std::string name) : name(std::move(name)) {}

  std::string name;
  std::string tag;

  /// From the anchor (the parent's centre unless set) to the pivot; y is up.
  Vec2 position{0};
  Vec2 scale{1};
  float rotation = 0;  ///< Degrees, counter-clockwise.
  Color tint;          ///< Multiplies all that is drawn here and below, on a canvas.
  /// Fractions of the parent's rectangle. Where they span a length, `size` is added to that length.
  Rect anchors{Vec2{0.5f}, Vec2{0.5f}};
  Vec2 pivot{0.5f};

  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

  /// The object's rectangle around its pivot, in its own units.
  Rect rect() const;
  Rect rectIn(const Rect& parentRect) const;
  /// Where `position` is measured from, in the parent's units.
  Vec2 anchorIn(const Rect& parentRect) const { return parentRect.at(anchors.at(pivot)); }
  /// From its own units to world units. Anchors and canvas scaling play no part in the world.
  Transform toWorld() const;

  bool active() const { return active_; }
  void setActive(bool active);
  /// Whether it and all above it are active.
  bool shown() const { return shown_; }

  /// Missing for a root.
  Ref<Object> parent() const;
  /// Moves it to the end of `parent`'s children, keeping its local placement.
  void setParent(Object& parent);
  void moveToFirst();

  int childCount() const { return static_cast<int>(children_.size()); }
  Ref<Object> child(int index) const;
  /// A child by name, or a deeper one by a path such as "Panel/Label"; ".." is the parent.
  Ref<Object> child(std::string_view path) const;
  /// The nearest object of that name anywhere below, hidden or not, that `accept` agrees to.
  Ref<Object> descendant(std::string_view name, bool (*accept)(const Object&) = nullptr) const;
  /// A copy of the list, so it is safe to destroy children while going through it.
  std::vector<Ref<Object>> children() const;
  /// The list itself, for walks that change nothing.
  const std::vector<std::unique_ptr<Object>>& childList() const { return children_; }
  Object& createChild(std::string name);
  std::string path() const;

  template <class T>
  Ref<T> get() const {
    return find<T>();
  }
  template <class T>
  T* find() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& add() {
    return static_cast<T&>(attach(std::make_shared<T>()));
  }
  template <class T>
  T& getOrAdd() {
    T* present = find<T>();
    return present ? *present : add<T>();
  }
  template <class T>
  void remove() {
    if (T* component = find<T>()) detach(*component);
  }
  Component& attach(std::shared_ptr<Component> component);
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  /// Takes it out of the tree at once; its memory is freed at the end of the frame.
  void destroy();
  /// Last child first.
  void destroyChildren();
  /// Keeps its root through every later scene load.
  void surviveSceneLoads();

  /// Asks for the layouts of this object and those above it to be redone before the next drawing.
  void invalidateLayout();
  /// Whether that was asked for since the last call.
  bool takeLayoutRequest() { return std::exchange(layoutInvalid_, false); }

 private:
  friend class World;

  void adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> leaveParent();
  void detach(Component& component);
  void refreshShown();
  void propagateShown(std::vector<std::shared_ptr<Component>>& affected);
  void markTreeDestroyed();
  static void retire(Component& component);
  void invalidateStretched();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  std::string scene_;  ///< Of a root: the scene it goes with.
  Vec2 size_{0};
  bool active_ = true;
  bool shown_ = false;
  bool layoutInvalid_ = true;
};

}  // namespace engine
