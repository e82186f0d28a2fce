/*
 * Asks the bound remote-config function for a key and reads its answer as T, falling back to the
 * caller's default when nothing is bound or the value doesn't convert.
 */
#pragma once
// Korval::REMOTECONFIG_Get; included at the end of korval.h.
#include "sdk/core/value/value_as.h"

namespace korval {

template <class T>
T Korval::REMOTECONFIG_Get(const std::string& key, T defaultValue) {
  static_assert(kIsValueType<T>, "REMOTECONFIG_Get reads bool, int32_t, int64_t, float, double or std::string");
  if (!Korvalytics::FunctionRemoteConfigsGet.IsBound()) return defaultValue;
  const Value value = Korvalytics::FunctionRemoteConfigsGet.Invoke(key, Value(defaultValue));
  if (std::optional<T> read = ValueAs<T>(value)) return *read;
  // An empty value (monostate) counts as no answer rather than a wrong type, so it gives the
  // default silently.
  if (!std::holds_alternative<std::monostate>(value)) WarnRemoteConfigType(key, value, ValueTypeName(Value(defaultValue)));
  return defaultValue;
}

}  // namespace korval
