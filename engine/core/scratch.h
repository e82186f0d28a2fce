#pragma once
// A vector borrowed from a free list, so walks over a copy of a list allocate nothing in a steady
// frame. Walks nest (an Awake may activate other objects), hence a list rather than one buffer.
#include <utility>
#include <vector>

namespace engine {

template <class T>
class Scratch {
 public:
  Scratch() {
    auto& free = FreeList();
    if (!free.empty()) {
      items = std::move(free.back());
      free.pop_back();
    }
  }
  ~Scratch() {
    items.clear();
    FreeList().push_back(std::move(items));
  }
  Scratch(const Scratch&) = delete;
  std::vector<T> items;

 private:
  static std::vector<std::vector<T>>& FreeList() {
    static auto* free = new std::vector<std::vector<T>>;
    return *free;
  }
};

}  // namespace engine
