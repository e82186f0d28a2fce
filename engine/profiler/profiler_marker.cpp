/*
 * Switches sampling on or off, with a registered reset to off, and supplies timestamps from the
 * steady clock, which wall-clock changes cannot disturb.
 */
#include "engine/profiler/profiler_marker.h"

#include <chrono>

#include "engine/core/static_state.h"

namespace engine {

void Profiler::SetEnabled(bool enabled) {
  StaticState::Register("Profiler", [] { enabled_ = false; });
  enabled_ = enabled;
}

int64_t ProfilerMarker::NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace engine
