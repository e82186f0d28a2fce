/*
 * Checks the performance trackers from three sides: the factory's registry of ids, the snapshots a
 * tracker stores, and the single metrics that fill them. A tracker takes snapshots on a timer or
 * on request and files them by wall-clock second, so the tests run frames to drive the timer and
 * use MoveClock to reach a new second without any. Metrics are also built directly and read
 * against the fixture's fake device, clock and scene, which makes the expected values exact. A
 * Manual tracker takes one snapshot as soon as it is created, and several of the expected counts
 * include it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "korval_test.h"
#include "sdk/core/performance/korval_performance_tracker_factory.h"
#include "sdk/core/performance/metrics/battery_metrics.h"
#include "sdk/core/performance/metrics/frame_metrics.h"
#include "sdk/core/performance/metrics/scene_metrics.h"
#include "sdk/core/performance/metrics/system_metrics.h"

using namespace korval;
using Factory = KorvalPerformanceTrackerFactory;
using std::chrono::seconds;

namespace {

// Returns the keys in the map's own order, which tests compare exactly. That order is not
// alphabetical: CreatedAt comes last although it sorts before CurrentFPS.
std::vector<std::string> Keys(const ValueMap& snapshot) {
  std::vector<std::string> out;
  for (const auto& [k, v] : snapshot) out.push_back(k);
  return out;
}

// The key must be present and hold a string: Find's result is dereferenced unchecked, and std::get
// throws on another type.
std::string Stamp(const ValueMap& snapshot) { return std::get<std::string>(*snapshot.Find("CreatedAt")); }

// Throws if the metric has no value yet, so tests that expect an empty value look at the variant
// themselves.
float Float(const ValueMap& snapshot, const char* key) { return std::get<float>(*snapshot.Find(key)); }

using Performance = korvaltest::KorvalTest;

TEST_F(Performance, AnIdIsRegisteredOnceAndItsKindIsKept) {
  auto* first = Factory::CreateTracker(nullptr, "Menu", TrackingType::Fps, SaveDataType::Periodic, 1);
  // Asks for the same id with another kind and mode. The existing tracker comes back unchanged;
  // had it been restarted as Manual, it would hold a first snapshot at once.
  auto* again = Factory::CreateTracker(nullptr, "Menu", TrackingType::Battery, SaveDataType::Manual, 5);
  EXPECT_EQ(again, first);
  EXPECT_EQ(first->type, TrackingType::Fps);
  EXPECT_EQ(first->SnapshotCount(), 0u);  // no Manual snapshot was taken
  EXPECT_TRUE(log.Contains("Tracker with ID 'Menu' already exists. : Tracker_Fps_Menu (KorvalPerformanceTracker)"));
  EXPECT_EQ(Factory::GetTracker("Menu"), first);
}

TEST_F(Performance, DestroyingAnUnknownIdOnlyWarns) {
  Factory::CreateTracker(nullptr, "Menu", TrackingType::Fps, SaveDataType::Periodic, 1);
  Factory::DestroyTracker("Other");
  EXPECT_TRUE(log.Contains("Tracker with ID 'Other' does not exist."));
  EXPECT_NE(Factory::GetTracker("Menu"), nullptr);
  Factory::DestroyTracker("Menu");
  EXPECT_EQ(Factory::GetTracker("Menu"), nullptr);
  // The id is free as soon as DestroyTracker returns, but the game object is looked up only after
  // a frame has run.
  Step();
  EXPECT_EQ(engine::GameObject::Find("Tracker_Fps_Menu"), nullptr);
}

TEST_F(Performance, AnIdWhoseTrackerWasDestroyedByOtherMeansGetsANewOne) {
  auto* parent = engine::GameObject::Create("Level");
  auto* first = Factory::CreateTracker(parent, "Level1_FPS", TrackingType::Fps, SaveDataType::Periodic, 1);
  EXPECT_EQ(first->transform()->parent(), parent->transform());
  // Destroying the parent takes the tracker with it behind the factory's back. The id must then
  // read as unused, and `first` must not be used any more.
  engine::Object::DestroyImmediate(parent);
  EXPECT_EQ(Factory::GetTracker("Level1_FPS"), nullptr);
  auto* second = Factory::CreateTracker(nullptr, "Level1_FPS", TrackingType::Fps, SaveDataType::Periodic, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Factory::GetTracker("Level1_FPS"), second);
  EXPECT_FALSE(log.Contains("already exists"));
}

TEST_F(Performance, AManualFrameRateTrackersFirstSnapshotHoldsAnEmptyAverage) {
  // A frame has to run first, so that CurrentFPS has a frame time to work from. The average has
  // seen no frame since the tracker was made, so its key is there with an empty value.
  Step();
  auto* tracker = Factory::CreateTracker(nullptr, "Shop", TrackingType::Fps, SaveDataType::Manual, 1);
  const auto data = tracker->GetTrackedData();
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(Keys(data[0]), (std::vector<std::string>{"AverageFPS", "CurrentFPS", "CreatedAt"}));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*data[0].Find("AverageFPS")));
  EXPECT_NEAR(Float(data[0], "CurrentFPS"), 60.0f, 0.01f);
}

TEST_F(Performance, APeriodicTrackerAtSixtyFramesASecondTakesOneSnapshotASecond) {
  auto* tracker = Factory::CreateTracker(nullptr, "Level", TrackingType::Fps, SaveDataType::Periodic, 1);
  StepSeconds(5.0);
  const auto data = tracker->GetTrackedData();
  ASSERT_EQ(data.size(), 5u);
  for (size_t i = 0; i < data.size(); ++i) {
    // The digit can simply be appended because the seconds run from 1 to 5; ten or more snapshots
    // would need padding.
    EXPECT_EQ(Stamp(data[i]), "2024-03-01 12:00:0" + std::to_string(i + 1));
    EXPECT_EQ(Keys(data[i]), (std::vector<std::string>{"AverageFPS", "CurrentFPS", "CreatedAt"}));
    EXPECT_NEAR(Float(data[i], "AverageFPS"), 60.0f, 0.01f);
    EXPECT_NEAR(Float(data[i], "CurrentFPS"), 60.0f, 0.01f);
  }
}

TEST_F(Performance, TrackingTimeCountsWholeSecondsOfRealTimeFromTheStart) {
  double real = 2.7;
  engine::Time::SetRealClock([&] { return real; });
  auto* tracker = Factory::CreateTracker(nullptr, "Menu", TrackingType::Fps, SaveDataType::Periodic, 1);
  EXPECT_EQ(tracker->GetTotalTrackingTime(), 0);
  real = 5.2;  // the start was taken as 2, rounded down
  // Both ends are rounded down before subtracting: 5 - 2 is 3, although just 2.5 s have passed.
  EXPECT_EQ(tracker->GetTotalTrackingTime(), 3);
  // The start is taken afresh at 5.2, rounded down to 5, so the count is 5 - 5.
  tracker->StartTracking(Factory::MetricsFor(TrackingType::Fps, SaveDataType::Periodic, 1), SaveDataType::Periodic, 1);
  EXPECT_EQ(tracker->GetTotalTrackingTime(), 0) << "a new start restarts the count";
}

// An interval of zero turns periodic saving off; it does not mean a snapshot in every frame.
TEST_F(Performance, ASaveIntervalOfZeroTakesNoSnapshots) {
  auto* tracker = Factory::CreateTracker(nullptr, "Level", TrackingType::Fps, SaveDataType::Periodic, 0);
  StepSeconds(3.0);
  EXPECT_TRUE(tracker->GetTrackedData().empty());
}

TEST_F(Performance, SnapshotsWithinOneSecondMergeAndKeepEachMetricsFirstValue) {
  auto* tracker = Factory::CreateTracker(nullptr, "Power", TrackingType::Battery, SaveDataType::Manual, 1);
  // The snapshot from creation already holds 50 % for this second. Saving again within it merges
  // into that snapshot and keeps the 50, so the new 20 % shows up only once the clock has moved to
  // the next second.
  device->level = 0.2f;
  tracker->SaveMetricsToDictionary();
  MoveClock(seconds(1));
  tracker->SaveMetricsToDictionary();
  const auto data = tracker->GetTrackedData();
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(Float(data[0], "BatteryLevel"), 50.0f);
  EXPECT_EQ(std::get<std::string>(*data[0].Find("BatteryStatus")), "Discharging");
  EXPECT_EQ(Float(data[1], "BatteryLevel"), 20.0f);
}

TEST_F(Performance, GetTrackedDataTwiceGivesTheSameSnapshotsWithOneStampEach) {
  auto* tracker = Factory::CreateTracker(nullptr, "Level", TrackingType::Fps, SaveDataType::Periodic, 1);
  StepSeconds(2.0);
  const auto first = tracker->GetTrackedData();
  const auto second = tracker->GetTrackedData();
  EXPECT_EQ(first, second);
  for (const auto& snapshot : second) EXPECT_EQ(Keys(snapshot).back(), "CreatedAt");
  // Clearing the tracker leaves `first` intact, because GetTrackedData hands out copies.
  tracker->ClearTrackedData();
  EXPECT_EQ(first.size(), 2u);  // returned copies outlive the store
}

// Ordering by time of day alone would put 00:00:00 before 23:59:59, so the date has to take part
// in the order.
TEST_F(Performance, SnapshotsAcrossADateChangeComeBackInTimeOrder) {
  MoveClock(std::chrono::hours(11) + std::chrono::minutes(59) + seconds(58));  // 23:59:58
  auto* tracker = Factory::CreateTracker(nullptr, "Night", TrackingType::Fps, SaveDataType::Periodic, 1);
  StepSeconds(3.0);
  std::vector<std::string> stamps;
  for (const auto& s : tracker->GetTrackedData()) stamps.push_back(Stamp(s));
  EXPECT_EQ(stamps, (std::vector<std::string>{"2024-03-01 23:59:59", "2024-03-02 00:00:00", "2024-03-02 00:00:01"}));
}

TEST_F(Performance, FrameRatesOverNoTimeAreZeroNotInfinite) {
  // With a time scale of 0 the frame time is 0, and a plain division by it would give infinity.
  // The loop below looks at the float values only and passes over empty ones and the stamp.
  engine::Time::SetTimeScale(0);
  auto* tracker = Factory::CreateTracker(nullptr, "Paused", TrackingType::Fps, SaveDataType::Manual, 1);
  Step(10);
  tracker->SaveMetricsToDictionary();
  for (const auto& snapshot : tracker->GetTrackedData())
    for (const auto& [key, value] : snapshot)
      if (const float* f = std::get_if<float>(&value)) {
        EXPECT_TRUE(std::isfinite(*f)) << key;
        EXPECT_EQ(*f, 0.0f) << key;
      }
}

TEST_F(Performance, TheStoreKeepsTheNewestSnapshotsOnly) {
  auto* tracker = Factory::CreateTracker(nullptr, "Long", TrackingType::System, SaveDataType::Manual, 1);
  // With the snapshot from creation, 3600 + 9 saves make 3610, one for each second from 12:00:00.
  // Ten are dropped, which leaves 12:00:10 as the oldest, and the warning is logged just once for
  // all of them.
  for (size_t i = 0; i < KorvalPerformanceTracker::kMaxSnapshots + 9; ++i) {
    MoveClock(seconds(1));
    tracker->SaveMetricsToDictionary();
  }
  EXPECT_EQ(tracker->SnapshotCount(), KorvalPerformanceTracker::kMaxSnapshots);
  EXPECT_EQ(log.Count("Tracker 'Long' keeps at most 3600 snapshots; dropping the oldest ones"), 1);
  EXPECT_EQ(Stamp(tracker->GetTrackedData().front()), "2024-03-01 12:00:10");
}

TEST_F(Performance, DeviceMetricsReadTheDevice) {
  BatteryLevel level(false, false, 1);
  BatteryStatusMetric status(false, false, 1);
  MemoryUsageMetric memory(false, false, 1);
  EXPECT_EQ(level.GetValue(), Value(50.0f));
  EXPECT_EQ(status.GetValue(), Value(std::string("Discharging")));
  // The alternative matters as well as the number: a Value holding an int32_t would not equal this
  // int64_t.
  EXPECT_EQ(memory.GetValue(), Value(int64_t(123456789)));
  device->level.reset();
  device->status = engine::BatteryStatus::Unknown;
  EXPECT_EQ(level.GetValue(), Value{});  // no battery: no value
  EXPECT_EQ(status.GetValue(), Value(std::string("Unknown")));
}

TEST_F(Performance, CollectionsCountOnlyGrowthSinceTheMetricWasMade) {
  device->collections[0] = 5;
  GarbageCollectionMetric gc(false, false, 1);
  device->collections[0] = 7;
  device->collections[2] = 1;
  // Growth is summed over the generations: 7 - 5 in the first and 1 - 0 in the last make 3. The 5
  // collections from before the metric was made do not count.
  EXPECT_EQ(gc.GetValue(), Value(int32_t(3)));
  device->collections[0] = 2;  // a counter that went down adds nothing
  EXPECT_EQ(gc.GetValue(), Value(int32_t(3)));
}

TEST_F(Performance, ProcessorUseIsTimeUsedOverWallTimeAndProcessors) {
  CPUUsageMetric cpu(false, false, 1);
  // No time has passed since the metric was made, so it answers 0 rather than dividing by zero.
  EXPECT_EQ(cpu.GetValue(), Value(0.0f));  // no wall-clock time yet
  device->cpu = std::chrono::milliseconds(500);
  MoveClock(seconds(1));
  EXPECT_EQ(cpu.GetValue(), Value(12.5f));  // 500 ms / (1000 ms x 4)
}

TEST_F(Performance, PeriodicAndFrameBasedMetricsComputeOnTheirSchedule) {
  AverageUpdateTimeMetric everyFrame(false, true, 0);
  CurrentFPSMetric everySecond(true, false, 1);
  // A frame has to run before the loops, which feed the same frame time to the metrics again and
  // again without running any more frames.
  Step();
  for (int i = 0; i < 30; ++i) {
    everyFrame.Update(engine::Time::deltaTime());
    everySecond.Update(engine::Time::deltaTime());
  }
  EXPECT_NEAR(std::get<float>(everyFrame.GetValue()), 1.0f / 60, 1e-6);
  // 30 updates of 1/60 s are half of the one-second interval, so nothing has been computed yet.
  // The next 30 complete it.
  EXPECT_EQ(everySecond.GetValue(), Value{});
  for (int i = 0; i < 30; ++i) everySecond.Update(engine::Time::deltaTime());
  EXPECT_NEAR(std::get<float>(everySecond.GetValue()), 60.0f, 0.01f);
}

TEST_F(Performance, SceneMetricsCountWhatIsActiveInTheLoadedScenes) {
  engine::GameObject::Create("Body")->AddComponent<engine::Rigidbody>();
  auto* off = engine::GameObject::Create("Off");
  off->AddComponent<engine::Rigidbody>();
  off->SetActive(false);
  engine::Mesh* mesh = engine::Mesh::Create();
  mesh->vertices = {engine::Vector3::zero, engine::Vector3::up, engine::Vector3::right};
  engine::GameObject::Create("Triangle")->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  // Both filters share one mesh, and its three vertices count once for each filter, giving 6. The
  // filter without a mesh adds nothing.
  engine::GameObject::Create("Triangle 2")->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  engine::GameObject::Create("No mesh")->AddComponent<engine::MeshFilter>();

  ActiveGameObjectsCountMetric active(false, false, 1);
  SceneObjectCountMetric all(false, false, 1);
  RigidbodyCountMetric bodies(false, false, 1);
  VerticesCountMetric vertices(false, false, 1);
  // Five objects were created and "Off" is inactive, which leaves 4 active ones. Its rigidbody is
  // left out too, so one body remains of the two.
  EXPECT_EQ(active.GetValue(), Value(int32_t(4)));
  EXPECT_EQ(all.GetValue(), Value(int32_t(5)));
  EXPECT_EQ(bodies.GetValue(), Value(int32_t(1)));
  EXPECT_EQ(vertices.GetValue(), Value(int32_t(6)));
}

}  // namespace
