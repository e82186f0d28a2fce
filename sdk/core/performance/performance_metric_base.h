#pragma once
// One measured figure of a performance tracker. A metric computes every frame (frame-based), every
// interval (periodic), or when its value is read (on demand: neither flag set).
#include <string_view>

#include "sdk/core/value/value.h"

namespace korval {

class PerformanceMetricBase {
 public:
  virtual ~PerformanceMetricBase() = default;

  // The metric's entry name in a snapshot ("AverageFPS").
  [[nodiscard]] virtual std::string_view Key() const = 0;

  // Advances the metric by one frame of `deltaTime` scaled seconds.
  void Update(float deltaTime);
  [[nodiscard]] bool CalculateOnGetValue() const { return !_usePeriodicCalculation && !_useFrameBasedCalculation; }
  // Computes an on-demand metric first; empty until the first calculation.
  Value GetValue();

 protected:
  PerformanceMetricBase(bool periodic, bool frameBased, float interval)
      : _usePeriodicCalculation(periodic), _useFrameBasedCalculation(frameBased), _updateInterval(interval) {}
  // Computes the metric and stores the result with UpdateCache.
  virtual void Calculate() = 0;
  void UpdateCache(Value newValue) { CachedValue = std::move(newValue); }

 private:
  bool _usePeriodicCalculation;
  bool _useFrameBasedCalculation;
  float _updateInterval;
  float _timeSinceLastUpdate = 0;
  Value CachedValue;
};

}  // namespace korval
