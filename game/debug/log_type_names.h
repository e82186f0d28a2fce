#pragma once
// Content names of the engine's log types, for the console's toggles.
#include <span>

#include "engine/core/log.h"
#include "engine/core/reflect.h"

namespace engine {
template <>
struct EnumNames<LogType> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Log", "Warning", "Error", "Exception", "Assert"};
    return names;
  }
};
}  // namespace engine
