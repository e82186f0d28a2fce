#pragma once
// The engine log: severities, the static Debug front every part logs through, and LogHub, which
// fans each entry out to handlers on the logging thread or, queued, on the main thread.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

// "Log", "Warning", "Error", "Exception", "Assert".
const char* LogTypeName(LogType type);

struct LogEntry {
  LogType type;
  std::string message;
};

// Static front every part of the engine logs through; forwards to LogHub.
class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(std::string_view message);  // text of a caught exception
  static void LogAssertion(std::string_view message);
  static void Write(LogType type, std::string_view message);
  static bool isDebugBuild();  // same as Application::isDevelopmentBuild()
};

using LogHandler = std::function<void(const LogEntry&)>;

// Fans log entries out to handlers. Thread-safe.
//
// Handlers are called in the order added. A threaded handler is called at once on whichever thread
// logged. A main-thread handler is called at once for entries logged on the main thread; entries
// logged on other threads are queued and reach it in DeliverQueued(), which the frame loop calls once
// a frame on the main thread. Entries logged off the main thread while no main-thread handler is
// registered are not kept for handlers added later.
//
// Re-entrancy: an entry logged by a handler (on the same thread, while it is dispatching) is not
// dispatched recursively; it is deferred and delivered to all handlers right after the current entry
// has reached every handler. Entries logged while such a deferred entry is being delivered are not
// dispatched at all (they go to stderr), so a handler that logs about every entry cannot loop forever.
//
// A handler that throws has the exception dropped (noted on stderr); the remaining handlers still run.
// A handler removed while an entry is being dispatched is not called for that entry's remaining turns.
class LogHub {
 public:
  static int AddHandler(LogHandler handler, bool threaded);  // returns an id > 0
  static void RemoveHandler(int id);                         // unknown ids are ignored
  // Records the calling thread as the main thread. Until called, the process's initial thread is.
  static void SetMainThread();
  static bool IsMainThread();
  // Delivers entries queued from other threads to the main-thread handlers. If more than
  // kMaxQueued entries piled up, the excess was dropped and a warning saying how many is delivered.
  static void DeliverQueued();
  // Drops all handlers and queued entries. The main thread stays as it was.
  static void Reset();

  static constexpr size_t kMaxQueued = 10000;
};

}  // namespace engine
