#pragma once
// Distance sorts on arrays (any contiguous run of component pointers).
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "foundation/utilities/zelto_extensions_utils.h"

namespace zelto {

struct ZeltoArrayExtensions {
  // Sorts components nearest first by squared distance to `position`; not stable.
  template <class T>
  static void SortByDistance(std::span<T*> array, const engine::Vector3& position) {
    std::sort(array.begin(), array.end(), ZeltoExtensionsUtils::DistanceComparer<T>{position});
  }
  // The same on [start, start + length); throws std::out_of_range when that is not inside the array.
  template <class T>
  static void SortByDistance(std::span<T*> array, const engine::Vector3& position, int start, int length) {
    if (start < 0 || length < 0 || size_t(start) + size_t(length) > array.size())
      throw std::out_of_range("SortByDistance: range [" + std::to_string(start) + ", +" + std::to_string(length) +
                              ") outside an array of " + std::to_string(array.size()));
    SortByDistance(array.subspan(size_t(start), size_t(length)), position);
  }
};

}  // namespace zelto
