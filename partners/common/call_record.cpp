#include "partners/common/call_record.h"

#include <cstdio>

namespace partners {

void CallRecord::Add(std::string_view name, std::initializer_list<std::string_view> arguments) {
  std::string text(name);
  text += '(';
  bool first = true;
  for (std::string_view a : arguments) {
    if (!first) text += ", ";
    text += a;
    first = false;
  }
  text += ')';
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(text));
}

// Returns a copy made under the lock, so later calls do not change what the caller holds.
std::vector<std::string> CallRecord::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

int CallRecord::Count(std::string_view name) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const std::string& c : calls_)
    if (c.size() > name.size() && c.compare(0, name.size(), name) == 0 && c[name.size()] == '(') ++n;
  return n;
}

void CallRecord::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

std::string ArgText(bool value) { return value ? "true" : "false"; }
std::string ArgText(int64_t value) { return std::to_string(value); }
std::string ArgText(double value) {
  char buffer[32];
  // %g keeps six significant digits: 0.5 gives "0.5" and 1234567 gives "1.23457e+06".
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace partners
