#pragma once
// Random picks, shuffles and distance sorts on lists, with the engine's shared random source.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/random.h"
#include "foundation/utilities/zelto_extensions_utils.h"

namespace zelto {

struct ZeltoListExtensions {
  // Fisher-Yates from the front: for i from 0 to count - 2, swap item i with a uniformly chosen
  // item of [i, count - 1]. Any indexable list (std::vector, std::span, an array).
  template <class List>
  static void Shuffle(List& list) {
    const int count = int(std::size(list));
    for (int i = 0; i < count - 1; ++i) {
      const int j = engine::Random::Range(i, count);
      using std::swap;
      swap(list[size_t(i)], list[size_t(j)]);
    }
  }

  // A uniformly chosen item; false (and the type's default) for an empty list. The list is unchanged.
  template <class T>
  static bool TryGetRandom(const std::vector<T>& list, T& element) {
    element = T{};
    if (list.empty()) return false;
    element = list[size_t(engine::Random::Range(0, int(list.size())))];
    return true;
  }

  // As TryGetRandom, and the chosen item is removed (later items shift down).
  template <class T>
  static bool TryPopRandom(std::vector<T>& list, T& element) {
    element = T{};
    if (list.empty()) return false;
    const size_t index = size_t(engine::Random::Range(0, int(list.size())));
    element = std::move(list[index]);
    list.erase(list.begin() + long(index));
    return true;
  }

  // Sorts components nearest first by squared distance to `position`; not stable.
  template <class T>
  static void SortByDistance(std::vector<T*>& list, const engine::Vector3& position) {
    std::sort(list.begin(), list.end(), ZeltoExtensionsUtils::DistanceComparer<T>{position});
  }
  // The same on [start, start + length); throws std::out_of_range when that is not inside the list.
  template <class T>
  static void SortByDistance(std::vector<T*>& list, const engine::Vector3& position, int start, int length) {
    if (start < 0 || length < 0 || size_t(start) + size_t(length) > list.size())
      throw std::out_of_range("SortByDistance: range [" + std::to_string(start) + ", +" + std::to_string(length) +
                              ") outside a list of " + std::to_string(list.size()));
    std::sort(list.begin() + start, list.begin() + start + length, ZeltoExtensionsUtils::DistanceComparer<T>{position});
  }
};

}  // namespace zelto
