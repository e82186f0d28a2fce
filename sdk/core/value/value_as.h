#pragma once
// Reading a Value as one C++ type.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "sdk/core/value/value.h"

namespace korval {

template <class T>
inline constexpr bool kIsValueType =
    std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>;

// The value as T: the same type as it is; numbers between numeric types when they fit (an
// integer type takes whole numbers in its range only); flags and text only as themselves. None
// for an empty value or one that does not fit.
template <class T>
std::optional<T> ValueAs(const Value& value) {
  static_assert(kIsValueType<T>, "a Value holds bool, int32_t, int64_t, float, double or std::string");
  if (const T* same = std::get_if<T>(&value)) return *same;
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    std::optional<T> out;
    auto from = [&](auto number) {
      using N = decltype(number);
      if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_floating_point_v<N>)
          if (std::isfinite(number) && std::fabs(double(number)) > double(std::numeric_limits<T>::max())) return;
        out = T(number);
      } else if constexpr (std::is_floating_point_v<N>) {
        // Whole numbers inside T's range; the upper bound is exclusive since max()+1 is a power of two.
        if (std::isfinite(number) && std::trunc(number) == number &&
            double(number) >= double(std::numeric_limits<T>::min()) && double(number) < -double(std::numeric_limits<T>::min()))
          out = T(number);
      } else {
        if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max()) out = T(number);
      }
    };
    if (auto* i = std::get_if<int32_t>(&value)) from(*i);
    else if (auto* l = std::get_if<int64_t>(&value)) from(*l);
    else if (auto* f = std::get_if<float>(&value)) from(*f);
    else if (auto* d = std::get_if<double>(&value)) from(*d);
    return out;
  } else {
    return std::nullopt;
  }
}

}  // namespace korval
