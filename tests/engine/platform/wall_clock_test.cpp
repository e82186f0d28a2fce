#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/static_state.h"
#include "engine/platform/wall_clock.h"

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

}  // namespace
}  // namespace engine
