#pragma once
// Fixture of the SDK core tests: a fresh engine with the SDK's types, a UTC wall clock that starts
// at a fixed date and advances with the engine's unscaled time, and a device with fixed figures.
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/device_info.h"
#include "engine/platform/wall_clock.h"
#include "sdk/core/register_types.h"
#include "support/engine_test.h"

namespace korvaltest {

// A device whose figures a test sets.
class FakeDevice final : public engine::DeviceInfo {
 public:
  std::optional<float> level = 0.5f;
  engine::BatteryStatus status = engine::BatteryStatus::Discharging;
  int processors = 4;
  int64_t memory = 123456789;
  std::chrono::nanoseconds cpu{0};
  int collections[3] = {0, 0, 0};

  std::optional<float> batteryLevel() const override { return level; }
  engine::BatteryStatus batteryStatus() const override { return status; }
  int processorCount() const override { return processors; }
  int64_t allocatedMemoryBytes() const override { return memory; }
  std::chrono::nanoseconds processorTime() const override { return cpu; }
  int collectionCount(int generation) const override { return collections[generation]; }
};

// The boot's progress events in order: progress, description, and when (tenths of a second after
// the facade's creation).
struct BootEvent {
  float progress;
  const char* description;
  int tenths;
};
inline const std::vector<BootEvent> kBootTable = {
    {5, "Initialization - Start", 0},  {10, "Privacy - Start", 2},       {15, "Privacy - GDPR - Start", 3},
    {20, "Privacy - GDPR - End", 5},   {25, "Privacy - ATT - Start", 6}, {30, "Privacy - ATT - End", 8},
    {35, "Privacy - End", 9},          {40, "Socials - Start", 10},      {45, "Socials - End", 12},
    {50, "Korvalytics - Start", 13},   {55, "Remote Config - Start", 15}, {60, "Remote Config - End", 17},
    {65, "Korvalytics - End", 18},     {70, "Analytics - Start", 19},    {75, "Analytics - End", 21},
    {80, "Attribution - Start", 22},   {85, "Attribution - End", 24},    {90, "Mediation - Start", 25},
    {95, "Mediation - End", 27},       {100, "Initialization - End", 29}};

// 2024-03-01 12:00:00 UTC.
inline engine::WallClock::TimePoint BaseTime() { return engine::WallClock::TimePoint(std::chrono::seconds(1709294400)); }

class KorvalTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    korval::RegisterCoreTypes();
    device = std::make_shared<FakeDevice>();
    engine::DeviceInfo::Override(device);
    engine::WallClock::SetSource([this] {
      // Microseconds of engine time, rounded: sums of 1/60 s land a hair either side of a second.
      return BaseTime() + clockOffset +
             std::chrono::microseconds(std::llround(engine::Time::unscaledTimeAsDouble() * 1e6));
    });
  }

  // Moves the wall clock (set back with a negative value) without running frames.
  void MoveClock(std::chrono::seconds by) { clockOffset += by; }

  // The facade's own log lines ("Korval (singleton)...."), in order.
  std::vector<std::string> FacadeLines() const {
    std::vector<std::string> out;
    for (const auto& m : log.Messages())
      if (m.starts_with("Korval (singleton)")) out.push_back(m);
    return out;
  }

  std::shared_ptr<FakeDevice> device;
  std::chrono::system_clock::duration clockOffset{0};
};

}  // namespace korvaltest
