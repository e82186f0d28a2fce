#pragma once
// Static level-based logger. Its operations write nothing: library code reports through one call
// that costs nothing while logging is off.
namespace engine {
class Object;
}

namespace zelto {

class Logger {
 public:
  enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

  template <class T>
  static void Log(const T&) {}
  template <class T>
  static void Log(const T&, LogLevel) {}
  template <class T>
  static void Log(const T&, LogLevel, const engine::Object*) {}
};

}  // namespace zelto
