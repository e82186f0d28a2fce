#pragma once
// Resumable routines as C++20 coroutines.
//
//   Routine Fade(...) { co_await WaitForSeconds{0.25f}; ...; co_await NextFrame{}; }
//   behaviour->StartRoutine(Fade(...));
//
// Starting a routine runs it at once up to its first wait. When each wait resumes:
//   NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile:
//       in the routines phase (after Update) of a later frame; seconds waits in the first frame
//       whose (scaled / real) time reaches the end; conditions are tested from the next frame on.
//   WaitForEndOfFrame:  in the end-of-frame phase of the frame it was requested in (or the next
//                       one if requested during that phase).
//   WaitForFixedUpdate: after the next fixed step (FixedUpdate and the physics simulation).
//   co_await routine / handle: in the frame that routine ends, right when it ends.
// Deactivating or destroying the owning object ends its routines; disabling the component does not.
// An error escaping a routine is logged and ends that routine.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class Component;

struct NextFrame {};
struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// Names a started routine; stays valid (reading as not running) after it ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  [[nodiscard]] bool IsRunning() const;
  [[nodiscard]] uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

 private:
  uint64_t id_ = 0;
};

enum class WaitKind : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, Until, While, EndOfFrame, FixedStep, Routine };

struct Wait {
  Wait() = default;
  explicit Wait(WaitKind k, double u = 0, std::function<bool()> c = {}, uint64_t r = 0)
      : kind(k), until(u), condition(std::move(c)), routine(r) {}
  WaitKind kind = WaitKind::None;
  double until = 0;                  // seconds waits: the time to reach
  std::function<bool()> condition;   // Until / While
  uint64_t routine = 0;              // Routine: the id waited for
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    uint64_t id = 0;  // set when started
    std::exception_ptr error;

    // Frames come from free lists by size, so that a routine started again and again (a fade, a
    // pulse) allocates its frame once.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter {
      Wait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle h) { h.promise().wait = std::move(wait); }
      void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
      // Starts (or joins) another routine; suspends only while it runs.
      Routine* child = nullptr;
      RoutineHandle handle;
      bool await_ready() const noexcept { return false; }
      bool await_suspend(Handle h);
      void await_resume() const noexcept {}
    };

    WaitAwaiter await_transform(NextFrame) { return {Wait(WaitKind::NextFrame)}; }
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(WaitUntil w) { return {Wait(WaitKind::Until, 0, std::move(w.condition))}; }
    WaitAwaiter await_transform(WaitWhile w) { return {Wait(WaitKind::While, 0, std::move(w.condition))}; }
    WaitAwaiter await_transform(WaitForEndOfFrame) { return {Wait(WaitKind::EndOfFrame)}; }
    WaitAwaiter await_transform(WaitForFixedUpdate) { return {Wait(WaitKind::FixedStep)}; }
    ChildAwaiter await_transform(Routine&& child) { return {&child, {}}; }
    ChildAwaiter await_transform(RoutineHandle handle) { return {nullptr, handle}; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();  // never started
  }

  // Hands the coroutine frame to the caller (the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Runs every started routine; the frame loop drives its phases.
class RoutineScheduler {
 public:
  // Starts `routine` owned by `owner` (required) and runs it to its first wait.
  static RoutineHandle Start(Component* owner, Routine routine);
  // Same; an error escaping the routine goes to `onError` (with its text) instead of the log.
  static RoutineHandle Start(Component* owner, Routine routine, std::function<void(const std::string&)> onError);
  static void Stop(RoutineHandle handle);
  static void StopAll(const Component* owner);
  [[nodiscard]] static bool IsRunning(RoutineHandle handle);
  [[nodiscard]] static size_t RunningCount();

  static void RunFrameWaits();   // routines phase
  static void RunEndOfFrame();   // end-of-frame phase
  static void RunFixedStep();    // after each fixed step's simulation
  static void Reset();           // ends every routine without resuming it
};

}  // namespace engine
