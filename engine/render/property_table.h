#pragma once
// Shader property values by id, shared by materials and property blocks. A handful of entries
// each, so a flat list searched in order beats a hash map.
#include <utility>
#include <vector>

namespace engine {

template <class T>
class PropertyTable {
 public:
  void Set(int id, const T& value) {
    for (auto& [key, v] : entries_)
      if (key == id) {
        v = value;
        return;
      }
    entries_.emplace_back(id, value);
  }
  [[nodiscard]] const T* Find(int id) const {
    for (auto& [key, v] : entries_)
      if (key == id) return &v;
    return nullptr;
  }
  [[nodiscard]] bool Has(int id) const { return Find(id) != nullptr; }
  void Clear() { entries_.clear(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] const std::vector<std::pair<int, T>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<int, T>> entries_;
};

}  // namespace engine
