/*
 * Checks when profiler markers record samples: only with profiling on, and once per outermost
 * pair. Profiling is a process-wide switch, so the tests reset the engine before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/profiler/profiler_marker.h"

using engine::Profiler;
using engine::ProfilerMarker;

namespace {

TEST(ProfilerMarkers, CountOnlyWhileProfilingIsOn) {
  engine::Engine::Reset();
  ProfilerMarker marker("Test.Marker");
  { auto scope = marker.Auto(); }
  EXPECT_EQ(marker.sampleCount(), 0u);

  Profiler::SetEnabled(true);
  { auto scope = marker.Auto(); }
  marker.Begin();
  marker.Begin();  // nested: only the outer pair counts
  marker.End();
  marker.End();
  // One sample from the scope and one from the outer pair.
  EXPECT_EQ(marker.sampleCount(), 2u);
  EXPECT_GE(marker.totalSeconds(), 0.0);
  EXPECT_EQ(marker.name(), "Test.Marker");

  engine::Engine::Reset();
  EXPECT_FALSE(Profiler::enabled());
}

TEST(ProfilerMarkers, SwitchedOnInsideAPairIsHarmless) {
  engine::Engine::Reset();
  ProfilerMarker marker("Test.Late");
  marker.Begin();
  Profiler::SetEnabled(true);
  // This End has no recorded Begin to close, so nothing is counted.
  marker.End();
  EXPECT_EQ(marker.sampleCount(), 0u);
  engine::Engine::Reset();
}

}  // namespace
