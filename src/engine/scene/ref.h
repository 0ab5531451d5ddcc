#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {

/// Thrown by the use of a missing reference. The engine logs it and ends the one handler that was running.
class MissingReference : public std::logic_error {
 public:
  explicit MissingReference(const std::type_info& type);
};

/// What a `Ref` can point to: objects and components.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  /// False from the moment it is destroyed, although its memory lasts longer.
  bool alive() const { return *alive_; }

 protected:
  ~Referable() { markDestroyed(); }
  void markDestroyed() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A reference that reads as missing once its target is destroyed. `T` may be incomplete until it is used.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? target->Referable::alive_ : nullptr) {}
  template <std::derived_from<Referable> U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = get()) return *target;
    throw MissingReference(typeid(T));
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
