/*
 * Delivers log entries to registered handlers. Debug::Write dispatches on the logging thread: it
 * copies the handler list under the hub's mutex, then calls the handlers with the mutex released,
 * so a handler may log or add and remove handlers without deadlock. Off the main thread only
 * threaded handlers run at once, and the entry is queued for DeliverQueued to hand to the others.
 * Thread-local state spots a handler that logs while it is being called and defers that entry
 * instead of recursing.
 */
#include "engine/core/log.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/application.h"

namespace engine {

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    case LogType::Assert: return "Assert";
  }
  // Reached only by a number cast to LogType that matches no enumerator.
  return "Unknown";
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }
void Debug::LogAssertion(std::string_view message) { Write(LogType::Assert, message); }
bool Debug::isDebugBuild() { return Application::isDevelopmentBuild(); }

namespace {

// Held by shared_ptr, so a dispatch that copied the list can still use the slot after it has left
// the hub.
struct HandlerSlot {
  int id;
  bool threaded;
  LogHandler handler;
  std::atomic<bool> active{true};  // cleared on removal so in-flight dispatch copies skip it
};
using SlotList = std::vector<std::shared_ptr<HandlerSlot>>;

// The mutex guards every other field. It is not recursive, so it must not be held while a handler
// runs.
struct Hub {
  std::mutex mutex;
  SlotList slots;
  std::vector<LogEntry> queued;  // logged off the main thread, waiting for main-thread handlers
  size_t droppedQueued = 0;
  int nextId = 1;
  bool mainThreadSet = false;
  std::thread::id mainThread;
};

Hub& GetHub() {
  static Hub* hub = new Hub;  // never destroyed: logging may happen during static destruction
  return *hub;
}

// Checked without relying on static-init order: on Linux the initial thread's tid equals the pid.
bool IsProcessMainThread() { return static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid(); }

// The caller must hold hub.mutex, because SetMainThread changes both fields under it.
bool IsMainThreadLocked(const Hub& hub) {
  return hub.mainThreadSet ? hub.mainThread == std::this_thread::get_id() : IsProcessMainThread();
}

// Splits delivery so that an entry logged off the main thread reaches each handler once:
// ThreadedOnly at the time of logging, MainOnly when the queue is delivered.
enum class Audience { All, ThreadedOnly, MainOnly };

struct Deferred {
  LogEntry entry;
  int generation;
};

// Per-thread dispatch state for the re-entrancy rule.
thread_local bool tDispatching = false;
thread_local int tGeneration = 0;  // generation of the entry being dispatched: 0 direct, 1 deferred
thread_local std::deque<Deferred> tDeferred;

void CallHandlers(const SlotList& slots, const LogEntry& entry, Audience audience) {
  for (const auto& slot : slots) {
    if (audience == Audience::ThreadedOnly && !slot->threaded) continue;
    if (audience == Audience::MainOnly && slot->threaded) continue;
    // Read just before each call, so a handler removed by an earlier one in this same loop is
    // skipped.
    if (!slot->active.load()) continue;
    try {
      slot->handler(entry);
    } catch (const std::exception& e) {
      // Goes to stderr and not through Debug, which would hand the report back to the handler that
      // just threw.
      std::fprintf(stderr, "LogHub: log handler %d threw while handling a %s entry: %s\n", slot->id,
                   LogTypeName(entry.type), e.what());
    } catch (...) {
      std::fprintf(stderr, "LogHub: log handler %d threw a non-standard exception while handling a %s entry\n",
                   slot->id, LogTypeName(entry.type));
    }
  }
}

// Dispatches one entry as if just logged on this thread.
void DispatchLogged(LogEntry entry, int generation) {
  Hub& hub = GetHub();
  SlotList slots;
  bool onMain;
  {
    std::lock_guard lock(hub.mutex);
    slots = hub.slots;
    onMain = IsMainThreadLocked(hub);
    if (!onMain) {
      bool anyMainHandler = false;
      for (const auto& slot : slots) anyMainHandler |= !slot->threaded;
      if (anyMainHandler) {
        // Once kMaxQueued entries wait, newer ones are only counted: the 10001st is not stored and
        // raises droppedQueued to 1.
        if (hub.queued.size() < LogHub::kMaxQueued) {
          hub.queued.push_back(entry);
        } else {
          ++hub.droppedQueued;
        }
      }
    }
  }
  // Debug::Write reads this when a handler logs, to choose between deferring the new entry and
  // dropping it.
  tGeneration = generation;
  CallHandlers(slots, entry, onMain ? Audience::All : Audience::ThreadedOnly);
}

// Must run inside a DispatchScope. Entries logged by handlers during this loop are dropped by
// Debug::Write, so the loop ends.
void DrainDeferred() {
  while (!tDeferred.empty()) {
    Deferred next = std::move(tDeferred.front());
    tDeferred.pop_front();
    DispatchLogged(std::move(next.entry), next.generation);
  }
}

// Marks this thread as dispatching for the guard's lifetime.
struct DispatchScope {
  DispatchScope() { tDispatching = true; }
  ~DispatchScope() {
    tDispatching = false;
    tGeneration = 0;
  }
};

}  // namespace

// If a handler logs B while handling A, B is stored with generation 1 and dispatched after A has
// reached the other handlers. If a handler then logs C while handling B, C goes to stderr and
// stops there.
void Debug::Write(LogType type, std::string_view message) {
  if (tDispatching) {
    if (tGeneration >= 1) {
      std::fprintf(stderr, "LogHub: dropped %s entry logged by a handler while handling a deferred entry: %.*s\n",
                   LogTypeName(type), static_cast<int>(message.size()), message.data());
      return;
    }
    tDeferred.push_back({LogEntry{type, std::string(message)}, tGeneration + 1});
    return;
  }
  // The scope must also cover DrainDeferred, or a handler logging there would start a nested
  // dispatch.
  DispatchScope scope;
  DispatchLogged(LogEntry{type, std::string(message)}, 0);
  DrainDeferred();
}

int LogHub::AddHandler(LogHandler handler, bool threaded) {
  Hub& hub = GetHub();
  std::lock_guard lock(hub.mutex);
  auto slot = std::make_shared<HandlerSlot>();
  slot->id = hub.nextId++;
  slot->threaded = threaded;
  slot->handler = std::move(handler);
  hub.slots.push_back(std::move(slot));
  // The local slot was moved from, so the id is read back through the list, still under the lock.
  return hub.slots.back()->id;
}

void LogHub::RemoveHandler(int id) {
  Hub& hub = GetHub();
  std::lock_guard lock(hub.mutex);
  for (auto it = hub.slots.begin(); it != hub.slots.end(); ++it) {
    if ((*it)->id == id) {
      (*it)->active.store(false);
      // The flag is cleared first because erasing affects only the hub's list, not copies held by
      // running dispatches. This does not wait for a handler call already in progress on another
      // thread.
      hub.slots.erase(it);
      return;
    }
  }
}

void LogHub::SetMainThread() {
  Hub& hub = GetHub();
  std::lock_guard lock(hub.mutex);
  hub.mainThreadSet = true;
  hub.mainThread = std::this_thread::get_id();
}

bool LogHub::IsMainThread() {
  Hub& hub = GetHub();
  std::lock_guard lock(hub.mutex);
  return IsMainThreadLocked(hub);
}

void LogHub::DeliverQueued() {
  if (tDispatching) return;  // called from a handler: the next frame's call delivers them
  Hub& hub = GetHub();
  std::vector<LogEntry> entries;
  size_t dropped;
  {
    std::lock_guard lock(hub.mutex);
    // Swapping keeps the lock short; entries logged from here on wait for the next call.
    entries.swap(hub.queued);
    dropped = hub.droppedQueued;
    hub.droppedQueued = 0;
  }
  if (dropped > 0) {
    // Added last because the dropped entries were logged after the ones that were kept.
    entries.push_back({LogType::Warning, "LogHub: " + std::to_string(dropped) +
                                             " entries logged on other threads were dropped (queue full)"});
  }
  DispatchScope scope;
  for (const auto& entry : entries) {
    SlotList slots;
    {
      std::lock_guard lock(hub.mutex);
      // Copied anew for each entry, so a handler added while one entry is delivered receives the
      // next.
      slots = hub.slots;
    }
    // DrainDeferred may have left this at 1, which would make entries logged by the next handlers
    // be dropped instead of deferred.
    tGeneration = 0;
    CallHandlers(slots, entry, Audience::MainOnly);
    DrainDeferred();
  }
}

void LogHub::Reset() {
  Hub& hub = GetHub();
  std::lock_guard lock(hub.mutex);
  // Stops dispatches already holding a copy of the list from calling further handlers. nextId is
  // not reset, so an old id cannot remove a handler added later.
  for (const auto& slot : hub.slots) slot->active.store(false);
  hub.slots.clear();
  hub.queued.clear();
  hub.droppedQueued = 0;
}

}  // namespace engine
