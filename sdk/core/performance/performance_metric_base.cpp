/*
 * Decides when a metric recomputes: Update drives the frame-based and periodic ones, GetValue the
 * on-demand ones, and GetValue returns whatever was cached last.
 */
#include "sdk/core/performance/performance_metric_base.h"

#include "sdk/core/performance/tracking_types.h"

namespace korval {

std::string_view TrackingTypeName(TrackingType type) {
  switch (type) {
    case TrackingType::Fps: return "Fps";
    case TrackingType::Battery: return "Battery";
    case TrackingType::System: return "System";
  }
  return "";
}

void PerformanceMetricBase::Update(float deltaTime) {
  // Frame-based wins when both flags are set.
  if (_useFrameBasedCalculation) {
    Calculate();
    return;
  }
  if (!_usePeriodicCalculation) return;
  _timeSinceLastUpdate += deltaTime;
  if (_timeSinceLastUpdate + kIntervalTolerance >= _updateInterval) {
    // Time beyond the interval is dropped, not carried over: with an interval of 1 and frames of
    // 0.4, it computes every 1.2 seconds.
    _timeSinceLastUpdate = 0;
    Calculate();
  }
}

Value PerformanceMetricBase::GetValue() {
  if (CalculateOnGetValue()) Calculate();
  return CachedValue;
}

}  // namespace korval
