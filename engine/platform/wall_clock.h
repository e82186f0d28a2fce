#pragma once
// The machine's wall clock in UTC. Replaceable, so tests can fix the date and set it back or forth,
// and simulated runs can keep it in step with their own time.
#include <chrono>
#include <functional>

namespace engine {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // The current UTC time: the source's, else the system clock's.
  [[nodiscard]] static TimePoint UtcNow();
  // Replaces the clock; null restores the system clock. StaticState::ResetAll() restores it too.
  static void SetSource(std::function<TimePoint()> source);
  // From now on the clock starts at the system's current time and advances with the engine's
  // unscaled time, for runs that simulate time faster (or slower) than it passes.
  static void FollowSimulatedTime();
};

}  // namespace engine
