#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;

/// Behaviour attached to an object. Whoever holds `shared_from_this()` may still call it after the object is
/// gone; `alive()` is then false and its references into the scene are missing.
class Component : public Referable, public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;

  Object& object() const;
  /// Shows or hides the component's object.
  void setActive(bool active) const;
  /// Whether it is alive, and its object and all above it are active.
  bool shown() const { return shown_; }

  /// Runs `routine` up to its first wait. It ends when this component is destroyed or becomes hidden.
  void startRoutine(Routine routine);

  /// Calls a handler or callback by its declared name. Logs an error if there is none that takes `argument`.
  void invoke(std::string_view operation, const std::any& argument = {});

  /// "Type on Path/To/Object", for log lines.
  std::string describe() const;

 protected:
  /// Once, at the moment the object is first shown.
  virtual void onCreate() {}
  /// Once, before the first frame step.
  virtual void onStart() {}
  /// Each time the object comes into view (after `onCreate`) and leaves it, also by being destroyed.
  virtual void onShown() {}
  virtual void onHidden() {}
  virtual void onPause(bool /*paused*/) {}

  // A component that does not override a step says so on the first call, and is not called again.
  virtual void onFrame() { hasFrameStep_ = false; }
  virtual void onFixedStep() { hasFixedStep_ = false; }

 private:
  friend class Object;
  friend class World;

  void setShown(bool shown);

  Object* object_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool shown_ = false;
  bool hasFrameStep_ = true;
  bool hasFixedStep_ = true;
};

/// Runs one handler of `owner`. An exception, as from a missing reference, is logged and ends just that.
void guarded(const Component& owner, const std::function<void()>& handler);

}  // namespace engine
