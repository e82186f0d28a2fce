#pragma once
// The loosely typed values the SDK hands around: event parameters, remote-configuration values
// and performance snapshots.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korval {

class ValueMap;
class ValueList;

// A map or list inside a value: shared and immutable, so copying a value stays cheap; equal when
// the contents are equal.
template <class T>
class Nested {
 public:
  Nested(T contents) : contents_(std::make_shared<const T>(std::move(contents))) {}  // NOLINT: implicit
  [[nodiscard]] const T& get() const { return *contents_; }
  friend bool operator==(const Nested& a, const Nested& b) { return a.get() == b.get(); }

 private:
  std::shared_ptr<const T> contents_;
};

// Empty (no value), a flag, 32- or 64-bit integers, single or double floats, text, or a map or a
// list of values.
using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Nested<ValueMap>,
                           Nested<ValueList>>;

class ValueList : public std::vector<Value> {
 public:
  using std::vector<Value>::vector;
};

// "empty", "bool", "int", "long", "float", "double", "string", "map" or "list".
const char* ValueTypeName(const Value& value);

// String-keyed values that keep their insertion order; a key appears once.
class ValueMap {
 public:
  using Entry = std::pair<std::string, Value>;

  ValueMap() = default;
  ValueMap(std::initializer_list<Entry> entries);

  // Replaces the value of an existing key in place, else appends the key.
  void Set(std::string key, Value value);
  [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // The key's value, or null.
  [[nodiscard]] const Value* Find(std::string_view key) const;

  [[nodiscard]] size_t size() const { return entries_.size(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  [[nodiscard]] std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  friend bool operator==(const ValueMap&, const ValueMap&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace korval
