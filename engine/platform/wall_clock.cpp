/*
 * Gives the UTC time from a replaceable source, or from the system clock when none is set. The
 * source sits behind a mutex in one shared state, and simulated time is just another source
 * installed through SetSource.
 */
#include "engine/platform/wall_clock.h"

#include <cmath>
#include <mutex>

#include "engine/core/static_state.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct ClockState {
  std::mutex mutex;
  std::function<WallClock::TimePoint()> source;
};

ClockState& State() {
  static ClockState* state = [] {
    // Never deleted, so the clock still works while other statics are being destroyed.
    auto* s = new ClockState;
    StaticState::Register("engine.WallClock", [] { WallClock::SetSource(nullptr); });
    return s;
  }();
  return *state;
}

}  // namespace

WallClock::TimePoint WallClock::UtcNow() {
  // Copied under the lock but called outside it, so a source may itself use WallClock without
  // deadlock.
  std::function<TimePoint()> source;
  {
    std::lock_guard lock(State().mutex);
    source = State().source;
  }
  return source ? source() : std::chrono::system_clock::now();
}

void WallClock::FollowSimulatedTime() {
  const TimePoint start = std::chrono::system_clock::now();
  const double since = Time::unscaledTimeAsDouble();
  // Whole microseconds: sums of 1/60 s land a hair either side of a second.
  SetSource([start, since] {
    return start + std::chrono::microseconds(std::llround((Time::unscaledTimeAsDouble() - since) * 1e6));
  });
}

void WallClock::SetSource(std::function<TimePoint()> source) {
  std::lock_guard lock(State().mutex);
  State().source = std::move(source);
}

}  // namespace engine
