#pragma once
// Metrics of the process: collections, memory and processor use (engine::DeviceInfo).
#include <chrono>
#include <cstdint>

#include "engine/platform/wall_clock.h"
#include "sdk/core/performance/performance_metric_base.h"

namespace korval {

// Garbage collections of generations 0, 1 and 2 since the metric was made, summed.
class GarbageCollectionMetric final : public PerformanceMetricBase {
 public:
  GarbageCollectionMetric(bool periodic, bool frameBased, float interval);
  [[nodiscard]] std::string_view Key() const override { return "GarbageCollectionCount"; }

 protected:
  void Calculate() override;

 private:
  int _gen0GcCount = 0, _gen1GcCount = 0, _gen2GcCount = 0;
  int _lastGen0Count, _lastGen1Count, _lastGen2Count;
};

// Memory the process holds, in bytes (64-bit).
class MemoryUsageMetric final : public PerformanceMetricBase {
 public:
  MemoryUsageMetric(bool periodic, bool frameBased, float interval) : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "AllocatedMemoryInBytes"; }

 protected:
  void Calculate() override;
};

// Processor time used since the last measurement over (wall-clock time since then x processors),
// in percent; 0 when no wall-clock time has passed.
class CPUUsageMetric final : public PerformanceMetricBase {
 public:
  CPUUsageMetric(bool periodic, bool frameBased, float interval);
  [[nodiscard]] std::string_view Key() const override { return "CPUUsagePercentage"; }

 protected:
  void Calculate() override;

 private:
  float _cpuUsage = 0;
  std::chrono::nanoseconds _lastCpuTime;
  engine::WallClock::TimePoint _lastMeasurementTime;
};

// Not measured on any platform: its value stays empty, and so do its two figures.
class GPUUsageMetric final : public PerformanceMetricBase {
 public:
  GPUUsageMetric(bool periodic, bool frameBased, float interval) : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "GPUUsage"; }

 protected:
  void Calculate() override {}

 private:
  [[maybe_unused]] float _gpuMemoryUsed = 0;
  [[maybe_unused]] float _gpuMemoryPercentage = 0;
};

}  // namespace korval
