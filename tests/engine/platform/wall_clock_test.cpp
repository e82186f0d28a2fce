/*
 * Checks that the wall clock can take its time from a replaceable source or from simulated time,
 * and that a static-state reset returns it to the system clock. Comparisons with real time allow
 * five seconds for slow runs.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "engine/platform/wall_clock.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(WallClock, FollowsItsSourceUntilReset) {
  const WallClock::TimePoint fixed(std::chrono::seconds(1000));
  WallClock::SetSource([&] { return fixed; });
  EXPECT_EQ(WallClock::UtcNow(), fixed);
  StaticState::ResetAll();
  const auto now = std::chrono::system_clock::now();
  EXPECT_LT(std::chrono::abs(WallClock::UtcNow() - now), std::chrono::seconds(5));
}

class SimulatedRun : public testsupport::EngineTest {};

TEST_F(SimulatedRun, TheWallClockStartsAtTheRealTimeAndAdvancesWithUnscaledTime) {
  // Some simulated time passes first, which must not shift the starting point.
  Step(30);
  const auto before = std::chrono::system_clock::now();
  WallClock::FollowSimulatedTime();
  const auto start = WallClock::UtcNow();
  EXPECT_LT(std::chrono::abs(start - before), std::chrono::seconds(5));
  Time::SetTimeScale(0.5f);  // scaled time does not count
  StepSeconds(600);
  // Had scaled time counted, the clock would have moved only 300 seconds.
  EXPECT_EQ(WallClock::UtcNow() - start, std::chrono::seconds(600));
}

}  // namespace
}  // namespace engine
