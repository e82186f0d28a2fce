#pragma once
// Metrics of the frame time (the frame's scaled delta time).
#include "sdk/core/performance/performance_metric_base.h"

namespace korval {

// Frames per second over every calculation so far; 0 while no time has passed.
class AverageFPSMetric final : public PerformanceMetricBase {
 public:
  AverageFPSMetric(bool periodic, bool frameBased, float interval) : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "AverageFPS"; }

 protected:
  void Calculate() override;

 private:
  float _averageFPS = 0;
  int _frameCount = 0;
  float _totalTime = 0;
};

// 1 / the frame's delta time; 0 when the delta time is not above 0.
class CurrentFPSMetric final : public PerformanceMetricBase {
 public:
  CurrentFPSMetric(bool periodic, bool frameBased, float interval) : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "CurrentFPS"; }

 protected:
  void Calculate() override;

 private:
  float _currentFPS = 0;
};

// Mean frame time in seconds over every calculation so far.
class AverageUpdateTimeMetric final : public PerformanceMetricBase {
 public:
  AverageUpdateTimeMetric(bool periodic, bool frameBased, float interval)
      : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "AverageUpdateTime"; }

 protected:
  void Calculate() override;

 private:
  float _totalUpdateTime = 0;
  int _frameCount = 0;
  float _averageUpdateTime = 0;
};

}  // namespace korval
