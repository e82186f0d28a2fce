#pragma once
// A logger that prefixes every message with a fixed name: "<name> | <message>".
#include <string>
#include <string_view>

namespace zelto {

class NamedLogger {
 public:
  explicit NamedLogger(std::string name) : name_(std::move(name)) {}
  void Log(std::string_view msg) const;
  void LogWarning(std::string_view msg) const;
  void LogError(std::string_view msg) const;
  [[nodiscard]] const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace zelto
