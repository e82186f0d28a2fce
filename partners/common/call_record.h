#pragma once
// The calls a stand-in received, in order, each as one text "Name(arg, arg)" for tests to compare.
// Kept in memory only: nothing here reaches the log.
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace partners {

class CallRecord {
 public:
  void Add(std::string_view name, std::initializer_list<std::string_view> arguments = {});
  [[nodiscard]] std::vector<std::string> calls() const;
  // How many calls have this name.
  [[nodiscard]] int Count(std::string_view name) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
};

// Texts of argument values as a record shows them.
std::string ArgText(bool value);
std::string ArgText(int64_t value);
std::string ArgText(double value);

}  // namespace partners
