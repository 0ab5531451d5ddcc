#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

/// A coroutine that a component runs with `startRoutine`. Take its parameters by value: it outlives the call.
///
///     Routine Door::openLater() {
///       co_await seconds(0.5f);
///       open();
///     }
class [[nodiscard]] Routine {
 public:
  /// Asked once a frame, from the frame after the wait began.
  using Condition = std::function<bool()>;

  struct promise_type {
    Condition wakeWhen;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  class Wait : public std::suspend_always {
   public:
    explicit Wait(Condition condition) : condition_(std::move(condition)) {}
    void await_suspend(Handle routine) { routine.promise().wakeWhen = std::move(condition_); }

   private:
    Condition condition_;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs on to the next wait, unless the present one still holds.
  void resume();
  bool done() const { return handle_.done(); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

Routine::Wait nextFrame();
Routine::Wait seconds(float duration);
Routine::Wait until(Routine::Condition condition);

}  // namespace engine
