/*
 * Turns running process counters into figures. The collection and processor metrics take a
 * baseline reading when they are made; each calculation measures the growth since that baseline
 * and then moves it forward. Memory use needs no baseline and is cached as read.
 */
#include "sdk/core/performance/metrics/system_metrics.h"

#include <cmath>

#include "engine/platform/device_info.h"

namespace korval {

GarbageCollectionMetric::GarbageCollectionMetric(bool periodic, bool frameBased, float interval)
    : PerformanceMetricBase(periodic, frameBased, interval) {
  const auto& device = engine::DeviceInfo::Current();
  _lastGen0Count = device.collectionCount(0);
  _lastGen1Count = device.collectionCount(1);
  _lastGen2Count = device.collectionCount(2);
}

void GarbageCollectionMetric::Calculate() {
  const auto& device = engine::DeviceInfo::Current();
  auto grow = [](int now, int& last, int& total) {
    // A counter that falls adds nothing but still becomes the new baseline: from a baseline of 5,
    // readings of 8, 2 and 4 add 3, 0 and 2.
    if (now > last) total += now - last;
    last = now;
  };
  grow(device.collectionCount(0), _lastGen0Count, _gen0GcCount);
  grow(device.collectionCount(1), _lastGen1Count, _gen1GcCount);
  grow(device.collectionCount(2), _lastGen2Count, _gen2GcCount);
  UpdateCache(int32_t(_gen0GcCount + _gen1GcCount + _gen2GcCount));
}

void MemoryUsageMetric::Calculate() { UpdateCache(int64_t(engine::DeviceInfo::Current().allocatedMemoryBytes())); }

CPUUsageMetric::CPUUsageMetric(bool periodic, bool frameBased, float interval)
    : PerformanceMetricBase(periodic, frameBased, interval),
      _lastCpuTime(engine::DeviceInfo::Current().processorTime()),
      _lastMeasurementTime(engine::WallClock::UtcNow()) {}

void CPUUsageMetric::Calculate() {
  using Ms = std::chrono::duration<double, std::milli>;
  const auto& device = engine::DeviceInfo::Current();
  const auto cpuNow = device.processorTime();
  const auto wallNow = engine::WallClock::UtcNow();
  const double cpuMs = Ms(cpuNow - _lastCpuTime).count();
  const double wallMs = Ms(wallNow - _lastMeasurementTime).count();
  // 50 ms of processor time over 100 ms on 4 processors is 50 / 400 * 100 = 12.5 percent. The wall
  // clock can be set back, so a negative span also gives 0.
  const double usage = wallMs > 0 ? cpuMs / (wallMs * double(device.processorCount())) * 100.0 : 0.0;
  _cpuUsage = std::isfinite(usage) ? float(usage) : 0.0f;
  // Both baselines move together, even after a result of 0, so that the next calculation compares
  // equal spans.
  _lastCpuTime = cpuNow;
  _lastMeasurementTime = wallNow;
  UpdateCache(_cpuUsage);
}

}  // namespace korval
