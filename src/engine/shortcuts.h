#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "engine/scene/world.h"

// What components ask of the running world, in the words they would use.

namespace engine {

inline float deltaTime() { return world().deltaTime(); }
inline const Input& input() { return world().input(); }
inline platform::Settings& settings() { return world().host().settings; }
inline platform::Device& device() { return world().host().device; }
Vec2 screenSize();

/// Uniform in [low, high); `low` when that is empty.
int randomInt(int low, int high);
float randomFloat(float low, float high);

/// A random element, or null from an empty range.
template <class Range>
auto* randomPick(Range& range) {
  const int count = static_cast<int>(std::size(range));
  return count == 0 ? nullptr : &range[randomInt(0, count)];
}

inline void loadScene(std::string name) { world().loadScene(std::move(name)); }
inline void loadSceneAdditive(std::string name) { world().loadSceneAdditive(std::move(name)); }
/// A scene is built well within one frame and its pictures load as they are drawn, so no thread is needed.
inline void loadSceneInBackground(std::string name) { loadScene(std::move(name)); }
inline void unloadScene(std::string_view name) { world().unloadScene(name); }
inline void releaseUnusedResources() { world().releaseUnusedResources(); }

inline Ref<Object> instantiate(std::string_view path, Object& parent) {
  return world().instantiate(path, parent);
}

/// Instantiates a template and gives the `T` on its root.
template <class T>
Ref<T> instantiate(std::string_view path, Object& parent) {
  const Ref<Object> instance = instantiate(path, parent);
  return instance ? instance->get<T>() : nullptr;
}

inline Ref<Object> findObject(std::string_view name) { return world().top().descendant(name); }

/// The `T` on the object of that name.
template <class T>
Ref<T> findComponent(std::string_view name) {
  const Ref<Object> owner =
      world().top().descendant(name, [](const Object& object) { return object.find<T>() != nullptr; });
  return owner ? owner->get<T>() : nullptr;
}

/// A reference to the `T` of a shared object, which looks itself up by name whenever it is missing.
template <class T>
class Found {
 public:
  explicit Found(const char* objectName) : objectName_(objectName) {}

  const Ref<T>& ref() const {
    if (!target_) target_ = findComponent<T>(objectName_);
    return target_;
  }
  T* get() const { return ref().get(); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &*ref(); }
  T& operator*() const { return *ref(); }

 private:
  const char* objectName_;
  mutable Ref<T> target_;
};

}  // namespace engine
