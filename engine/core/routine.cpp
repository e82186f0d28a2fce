/*
 * Runs coroutines owned by components. Start wraps a coroutine in a State, appends it to the
 * scheduler's list and runs it at once to its first wait; the frame, end-of-frame and fixed-step
 * passes later resume those whose wait is over. A routine waiting on another is listed in that
 * one's waiters and resumed when it finishes. Ended states stay listed until the outermost Phase
 * closes, so running loops keep valid indexes. The scheduler and the frame pool are shared without
 * locks, so calls must not overlap across threads.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Coroutine frames by size class of 64 bytes, up to 4 KB; a free frame holds the next free one.
constexpr size_t kFrameClass = 64;
constexpr size_t kFrameClasses = 64;
struct FreeFrame {
  FreeFrame* next;
};
FreeFrame* freeFrames[kFrameClasses] = {};

struct State {
  uint64_t id = 0;
  Routine::Handle handle;
  RefBase owner;
  // Only compared by StopAll, never dereferenced, so it still matches once the weak owner handle
  // reads as none.
  const Component* ownerKey = nullptr;
  int frame = 0;         // frame the current wait began in
  uint64_t tick = 0;     // phase tick the current wait began at
  bool running = false;
  bool done = false;
  bool stopRequested = false;
  uint64_t inlineChild = 0;          // a routine awaited by value: ends with this one
  std::function<void(const std::string&)> onError;  // replaces the log line for an escaping error
  std::vector<uint64_t> waiters;     // routines resumed when this one ends

  // Back to a fresh state for reuse, keeping the waiters' buffer.
  void Reset() {
    std::vector<uint64_t> keep = std::move(waiters);
    keep.clear();
    *this = State{};
    waiters = std::move(keep);
  }
};

struct Scheduler {
  // Routines still waiting when the program ends are destroyed with it, not leaked.
  ~Scheduler() { DestroyAll(); }
  // Bypasses Finish, so no error is reported and no waiter is resumed.
  void DestroyAll() {
    for (auto& st : states)
      if (st->handle) st->handle.destroy();
    states.clear();
  }

  // Held by pointer, so a State& stays valid when a running routine starts others and the vector
  // grows.
  std::vector<std::unique_ptr<State>> states;  // start order, which is id order
  std::vector<std::unique_ptr<State>> spare;   // ended states, reused by later starts
  uint64_t nextId = 1;
  uint64_t tick = 0;
  int depth = 0;  // nesting of scheduler phases, so compaction waits for the outermost

  // Binary search works because ids only grow and compaction keeps their order. A finished routine
  // counts as not found.
  State* Find(uint64_t id) {
    auto it = std::lower_bound(states.begin(), states.end(), id,
                               [](const std::unique_ptr<State>& s, uint64_t key) { return s->id < key; });
    return it == states.end() || (*it)->id != id || (*it)->done ? nullptr : it->get();
  }

  void Stamp(State& s) {
    s.frame = Time::frameCount();
    s.tick = tick;
  }

  // Ends a routine once: reports an escaped error, destroys the frame, ends the inline child, then
  // resumes the waiters. The done flag is set first, so nested calls return at once and Find no
  // longer sees this state.
  void Finish(State& s) {
    if (s.done) return;
    s.done = true;
    if (s.handle) {
      if (s.handle.done() && s.handle.promise().error) {
        std::string what = "unknown error";
        try {
          std::rethrow_exception(s.handle.promise().error);
        } catch (const std::exception& e) {
          what = e.what();
        } catch (...) {
        }
        Object* owner = s.owner.GetObject();
        if (!s.onError) {
          Debug::LogException("Routine of " + (owner ? std::string(owner->GetType().name) + " on '" + owner->name() + "'" : std::string("a destroyed object")) +
                              " failed: " + what);
        } else {
          try {
            s.onError(what);
          } catch (const std::exception& e) {
            Debug::LogException(std::string("Routine error handler failed: ") + e.what());
          }
        }
      }
      // For a routine stopped at a wait, this runs the destructors of its live locals.
      s.handle.destroy();
      s.handle = {};
    }
    // A child that is running (it ended this one, say by deactivating the owner) ends at its next wait.
    if (State* child = Find(s.inlineChild)) {
      if (child->running)
        child->stopRequested = true;
      else
        Finish(*child);
    }
    auto waiters = std::move(s.waiters);
    // Each waiter is looked up again by id, since resuming an earlier one may have ended it, and
    // is resumed only if it still waits on this routine.
    for (uint64_t w : waiters)
      if (State* parent = Find(w); parent && parent->handle.promise().wait.kind == WaitKind::Routine &&
                                   parent->handle.promise().wait.routine == s.id)
        Resume(*parent);
  }

  void Resume(State& s) {
    if (s.done || s.running) return;
    if (s.owner.IsNone()) {
      Finish(s);
      return;
    }
    // While this is set, stops are only requested, because destroying an executing coroutine is
    // undefined; the request is honoured below once it suspends.
    s.running = true;
    s.handle.promise().wait = Wait{};
    s.handle.resume();
    s.running = false;
    if (s.handle.done() || s.stopRequested)
      Finish(s);
    else
      Stamp(s);
  }

  // Slides live states left in order: ids 1, 2, 3, 4 with 1 and 3 done become 2, 4, still sorted
  // for Find.
  void Compact() {
    if (depth > 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < states.size(); ++i) {
      if (states[i]->done) {
        states[i]->Reset();
        spare.push_back(std::move(states[i]));
      } else {
        if (kept != i) states[kept] = std::move(states[i]);
        ++kept;
      }
    }
    states.resize(kept);
  }

  struct Phase {
    Scheduler& s;
    explicit Phase(Scheduler& sc) : s(sc) { ++s.depth; }
    ~Phase() {
      --s.depth;
      s.Compact();
    }
  };

  State& Add(Component* owner, Routine::Handle h) {
    std::unique_ptr<State> st;
    if (spare.empty()) {
      st = std::make_unique<State>();
    } else {
      st = std::move(spare.back());
      spare.pop_back();
    }
    st->id = nextId++;
    st->handle = h;
    st->owner.Set(owner);
    st->ownerKey = owner;
    // Lets await_suspend find this state from the coroutine handle alone.
    h.promise().id = st->id;
    State& ref = *st;
    states.push_back(std::move(st));
    return ref;
  }

  // Condition and time waits are tested from the frame after the wait began.
  bool FrameWaitReady(State& s) {
    const Wait& w = s.handle.promise().wait;
    // A wait begun in frame 10 is first tested in frame 11.
    if (s.frame >= Time::frameCount()) return false;
    switch (w.kind) {
      case WaitKind::NextFrame: return true;
      // The small slack ends a wait when rounding leaves the clock just short: 1.9999995 passes
      // for 2.0.
      case WaitKind::ScaledSeconds: return Time::timeAsDouble() + 1e-6 >= w.until;
      case WaitKind::RealSeconds: return Time::realtimeSinceStartupAsDouble() + 1e-6 >= w.until;
      case WaitKind::Until: return w.condition();
      case WaitKind::While: return !w.condition();
      // Routine, end-of-frame and fixed-step waits are resumed by other paths.
      default: return false;
    }
  }

  void RunKind(bool (Scheduler::*ready)(State&)) {
    Phase phase(*this);
    // Fixed up front, so routines started during this pass land past n and are not visited by it.
    const size_t n = states.size();
    for (size_t i = 0; i < n; ++i) {
      State& s = *states[i];
      if (s.done || s.running) continue;
      if (s.owner.IsNone()) {
        Finish(s);
        continue;
      }
      bool go = false;
      // Until and While conditions are caller code. A std::exception from one ends that routine,
      // without calling its onError, and the pass goes on.
      try {
        go = (this->*ready)(s);
      } catch (const std::exception& e) {
        Debug::LogException(std::string("Routine wait condition failed: ") + e.what());
        Finish(s);
        continue;
      }
      if (go) Resume(s);
    }
  }

  uint64_t phaseStart = 0;
  // A wait begun during a pass carries the current tick and so is left for a later pass: when
  // phaseStart is 5, ticks up to 4 are ready and 5 is not.
  bool TickWaitReady(State& s, WaitKind kind) {
    return s.handle.promise().wait.kind == kind && s.tick < phaseStart;
  }
  bool EndOfFrameReady(State& s) { return TickWaitReady(s, WaitKind::EndOfFrame); }
  bool FixedReady(State& s) { return TickWaitReady(s, WaitKind::FixedStep); }
};

Scheduler& Sched() {
  static Scheduler s;
  return s;
}

}  // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  // The deadline is fixed when the wait begins: 2 seconds awaited at 10.5 gives 12.5.
  return {Wait(WaitKind::ScaledSeconds, Time::timeAsDouble() + double(w.seconds))};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return {Wait(WaitKind::RealSeconds, Time::realtimeSinceStartupAsDouble() + double(w.seconds))};
}

bool Routine::promise_type::ChildAwaiter::await_suspend(Handle h) {
  auto& sched = Sched();
  State* parent = sched.Find(h.promise().id);
  if (!parent) return false;
  uint64_t target = handle.id();
  // A routine awaited by value starts under the parent's owner and ends with the parent; one
  // awaited by handle is only waited for.
  if (child) {
    Component* owner = static_cast<Component*>(parent->owner.GetObject());
    RoutineHandle started = RoutineScheduler::Start(owner, std::move(*child));
    target = started.id();
    // The child may already have ended inside Start.
    if (sched.Find(target)) parent->inlineChild = target;
  }
  State* waited = sched.Find(target);
  // Returning true suspends the parent, handing control back to Resume, which then honours the
  // stop.
  if (!waited) return parent->stopRequested;  // already over: carry on at once, unless stopped meanwhile
  waited->waiters.push_back(parent->id);
  h.promise().wait = Wait{WaitKind::Routine, 0, {}, target};
  return true;
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) { return Start(owner, std::move(routine), {}); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::function<void(const std::string&)> onError) {
  auto& sched = Sched();
  // From here this function owns the coroutine frame, so a refused start must destroy it.
  auto h = routine.Release();
  if (!h) return {};
  if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
    h.destroy();
    Debug::LogError("Routine couldn't be started because the game object '" +
                    (owner && owner->gameObject() ? owner->name() : std::string("?")) + "' is inactive");
    return {};
  }
  // Keeps nested starts and stops from compacting the list while s is in use.
  Scheduler::Phase phase(sched);
  State& s = sched.Add(owner, h);
  s.onError = std::move(onError);
  RoutineHandle handle(s.id);
  sched.Resume(s);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto& sched = Sched();
  State* s = sched.Find(handle.id());
  if (!s) return;
  if (s->running) {
    s->stopRequested = true;
    return;
  }
  Scheduler::Phase phase(sched);
  sched.Finish(*s);
}

void RoutineScheduler::StopAll(const Component* owner) {
  auto& sched = Sched();
  Scheduler::Phase phase(sched);
  // The size is read again each turn, so routines this owner starts while others end are stopped
  // too.
  for (size_t i = 0; i < sched.states.size(); ++i) {
    State& s = *sched.states[i];
    if (s.done || s.ownerKey != owner) continue;
    if (s.running)
      s.stopRequested = true;
    else
      sched.Finish(s);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) { return Sched().Find(handle.id()) != nullptr; }

size_t RoutineScheduler::RunningCount() {
  size_t n = 0;
  for (auto& s : Sched().states) n += s->done ? 0 : 1;
  return n;
}

void RoutineScheduler::RunFrameWaits() { Sched().RunKind(&Scheduler::FrameWaitReady); }

void RoutineScheduler::RunEndOfFrame() {
  auto& s = Sched();
  s.phaseStart = ++s.tick;
  s.RunKind(&Scheduler::EndOfFrameReady);
}

void RoutineScheduler::RunFixedStep() {
  auto& s = Sched();
  s.phaseStart = ++s.tick;
  s.RunKind(&Scheduler::FixedReady);
}

void* Routine::promise_type::operator new(std::size_t size) {
  // Sizes 1 to 64 give class 0 and 65 gives class 1; 4097 gives 64, which is past the pool.
  const size_t cls = (size - 1) / kFrameClass;
  if (cls >= kFrameClasses) return ::operator new(size);
  if (FreeFrame* f = freeFrames[cls]) {
    freeFrames[cls] = f->next;
    return f;
  }
  // Allocates the full class size, so any later frame of the class fits the block.
  return ::operator new((cls + 1) * kFrameClass);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const size_t cls = (size - 1) / kFrameClass;
  if (cls >= kFrameClasses) {
    ::operator delete(frame);
    return;
  }
  // The freed block itself stores the list link and stays in the pool for reuse.
  freeFrames[cls] = new (frame) FreeFrame{freeFrames[cls]};
}

// nextId keeps counting, so a handle from before the reset cannot match a later routine.
void RoutineScheduler::Reset() {
  auto& s = Sched();
  s.DestroyAll();
  s.tick = 0;
}

}  // namespace engine
