/*
 * Names the types of values and implements the insertion-ordered map, whose lookups compare keys
 * one after another.
 */
#include "sdk/core/value/value.h"

namespace korval {

const char* ValueTypeName(const Value& value) {
  // Must keep the order of Value's alternatives, since index() selects the name.
  static const char* const names[] = {"empty", "bool", "int", "long", "float", "double", "string", "map", "list"};
  return names[value.index()];
}

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
  // Going through Set keeps keys unique: a=1, b=2, a=3 yields a=3, then b=2.
  for (const auto& e : entries) Set(e.first, e.second);
}

void ValueMap::Set(std::string key, Value value) {
  for (auto& e : entries_)
    if (e.first == key) {
      e.second = std::move(value);
      return;
    }
  entries_.emplace_back(std::move(key), std::move(value));
}

// The pointer refers into the entry vector, so a later Set that appends can invalidate it.
const Value* ValueMap::Find(std::string_view key) const {
  for (const auto& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

}  // namespace korval
