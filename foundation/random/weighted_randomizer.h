#pragma once
// Random choice by weight from a list of IWeighted items (pointers, Refs or values). The list
// given is never changed; the draws use the engine's shared random source (main thread only).
//
// A weight that is not a finite positive number (zero, negative, NaN, infinity) counts as 0. When
// no item has a positive weight, each item is equally likely; so every draw from a non-empty list
// returns an item.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/math/random.h"
#include "foundation/random/weighted.h"

namespace zelto {

struct WeightedRandomizer {
  // One item, chosen with probability proportional to its weight. A single item is returned
  // whatever its weight. Throws std::invalid_argument("weightedList.Count is zero.") when empty.
  template <class T>
  static T Select(const std::vector<T>& weightedList) {
    if (weightedList.size() == 1) return weightedList[0];
    if (weightedList.empty()) throw std::invalid_argument("weightedList.Count is zero.");
    std::vector<T> sorted = weightedList;
    std::sort(sorted.begin(), sorted.end(), [](const T& x, const T& y) { return CompareWeights(x, y) < 0; });
    float sum = 0.0f;
    for (const T& item : sorted) sum += UsableWeight(item);
    if (!(sum > 0.0f) || !std::isfinite(sum))
      return sorted[size_t(engine::Random::Range(0, int(sorted.size())))];
    const float threshold = sum * engine::Random::value();
    float running = 0.0f;
    const T* lastPositive = nullptr;
    for (const T& item : sorted) {
      const float w = UsableWeight(item);
      if (w <= 0.0f) continue;
      running += w;
      lastPositive = &item;
      if (running > threshold) return item;
    }
    // Reached only when the draw was exactly 1: the running total ends equal to the threshold.
    return *lastPositive;
  }

  // Up to `count` picks in draw order; with `unique`, no item twice (stops once every item is
  // picked). A negative count gives an empty list without drawing; a count of 0 throws
  // std::out_of_range("count must be larger than 0.").
  template <class T>
  static std::vector<T> SelectMultiple(const std::vector<T>& weightedList, int count, bool unique) {
    if (count == 0) throw std::out_of_range("count must be larger than 0.");
    std::vector<T> result;
    if (count < 0) return result;
    std::vector<T> remaining = weightedList;
    result.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
      T pick = Select(remaining);
      result.push_back(pick);
      if (unique) {
        remaining.erase(std::find(remaining.begin(), remaining.end(), pick));
        if (remaining.empty()) break;
      }
    }
    return result;
  }

  // The order of two weights (negative, 0, positive); a weight that is not a number orders before
  // every number.
  template <class T>
  static int CompareWeights(const T& x, const T& y) {
    const float a = WeightOf(x), b = WeightOf(y);
    const bool aNan = std::isnan(a), bNan = std::isnan(b);
    if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
    return a < b ? -1 : (a > b ? 1 : 0);
  }

 private:
  template <class T>
  static float WeightOf(const T& item) {
    if constexpr (requires { item->GetWeight(); })
      return item->GetWeight();
    else
      return item.GetWeight();
  }
  template <class T>
  static float UsableWeight(const T& item) {
    const float w = WeightOf(item);
    return std::isfinite(w) && w > 0.0f ? w : 0.0f;
  }
};

}  // namespace zelto
