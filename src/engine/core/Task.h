// Work that spans frames, written top to bottom as a coroutine.
//
// A coroutine outlives the call that made it: pass it values and `Ref`s, never references or views, and do not write
// one as a lambda with captures.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace vellmoor {

// The four waits: `co_await NextFrame();`, `co_await GameSeconds(0.5f);`. Each lasts at least until the next frame,
// except that `EndOfFrame` ends after this frame's drawing unless that has already passed.
struct NextFrame {};
struct EndOfFrame {};
struct GameSeconds {
  float seconds;
};
struct RealSeconds {
  float seconds;
};

struct RunningTask;

/// Does nothing until `Component::StartTask` starts it or another task awaits it (`co_await FadeIn();`).
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~Task() {
    if (handle) handle.destroy();
  }

  struct promise_type {
    struct Inner {
      Handle inner;
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle outer) const;
      void await_resume() const noexcept {}
    };

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(GameSeconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    Inner await_transform(Task&& task) { return {task.handle}; }

    RunningTask* running = nullptr;
    std::exception_ptr failure;
  };

 private:
  friend class TaskRunner;
  explicit Task(Handle handle) : handle(handle) {}
  Handle handle;
};

/// Names a started task. An empty handle, or that of a task that has ended, is not running.
class TaskHandle {
 public:
  TaskHandle() = default;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// The task runs no further; a task may stop itself, and then ends at its next wait.
  void Stop();

 private:
  friend class TaskRunner;
  std::weak_ptr<RunningTask> task;
};

/// A task that is stepped by hand and yields a value at each pause: `co_yield -1.f;`.
/// To run one inside another: `for (auto inner = Load(); inner.Next();) co_yield inner.Current();`.
template <class T>
class [[nodiscard]] Steps {
 public:
  struct promise_type {
    Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(T value) {
      current = std::move(value);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
    T current{};
  };

  Steps() = default;
  Steps(Steps&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Steps& operator=(Steps&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Steps() {
    if (handle) handle.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle); }
  /// Runs to the next `co_yield`; false once the body has ended.
  bool Next() {
    if (handle && !handle.done()) handle.resume();
    return handle && !handle.done();
  }
  const T& Current() const { return handle.promise().current; }

 private:
  explicit Steps(std::coroutine_handle<promise_type> handle) : handle(handle) {}
  std::coroutine_handle<promise_type> handle;
};

}  // namespace vellmoor
